#pragma once

#include "core/prelude.h"

namespace engine {
class Light;
}

namespace dravik {

/// Makes the light on its object flicker like a flame or a tired neon tube.
class LightFlicker final : public Component {
 public:
  static void Describe(Type<LightFlicker>& type);

 private:
  /// On every enabling, or a lamp would burn steadily from the second time that its block is laid.
  void OnEnabled() override;
  Routine Flicker(Ref<Light> light);

  /// The shortest and the longest wait, in seconds.
  float minFlickerSpeed = 0.01f;
  float maxFlickerSpeed = 0.1f;
  float minLightIntensity = 0;
  float maxLightIntensity = 1;
  RoutineHandle flickering;
};

}  // namespace dravik
