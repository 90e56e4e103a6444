#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/active_list.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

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
  /// Hidden parts of this canvas that first show in the middle of a run. Their pictures are drawn as the canvas is
  /// made, so that showing them makes the frame wait for nothing.
  std::vector<Ref<SceneObject>> drawnAhead;

 private:
  void OnCreated() override;
  void OnEnabled() override { active.Add(*this); }
  void OnDisabled() override { active.Remove(*this); }
};

}  // namespace engine
