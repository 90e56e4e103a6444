/*
 * Registers a canvas's fields and, on creation, prefetches the parts listed in drawnAhead,
 * skipping references that are empty.
 */
#include "engine/ui/canvas.h"

#include "engine/scene/type.h"
#include "engine/ui/ui.h"

namespace engine {

void Canvas::Describe(Type<Canvas>& type) {
  type.Field("order", &Canvas::order).Field("drawnAhead", &Canvas::drawnAhead);
}

void Canvas::OnCreated() {
  for (const Ref<SceneObject>& part : drawnAhead) {
    if (part) Ui::PrefetchBelow(*part);
  }
}

}  // namespace engine
