#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

/// While enabled on the camera's object, makes bright colours glow.
class Bloom final : public Component {
 public:
  static void Describe(Type<Bloom>& type);

  float threshold = 0.78f;
  float intensity = 0.9f;
};

/// While enabled on the camera's object, darkens the corners of the picture.
class Vignette final : public Component {
 public:
  static void Describe(Type<Vignette>& type);

  Color color{0.32f, 0.26f, 0.5f};
  float intensity = 0.4f;
};

}  // namespace engine
