#pragma once

#include "engine/base/math.h"
#include "engine/scene/active_list.h"
#include "engine/scene/component.h"

namespace engine {

/// The root of a user interface that covers the window. It is scaled so that the reference size just fits, and is
/// wider or taller than that in a window of another shape.
class Canvas final : public Component {
 public:
  static constexpr Vec2 kReferenceSize{1280, 720};
  static inline ActiveList<Canvas> active;

  static void Describe(Type<Canvas>& type);

  /// A canvas of a higher order lies on top.
  int order = 0;

 private:
  void OnEnabled() override { active.Add(*this); }
  void OnDisabled() override { active.Remove(*this); }
};

}  // namespace engine
