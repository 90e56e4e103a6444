#include "engine/ui/canvas.h"

#include "engine/scene/type.h"

namespace engine {

void Canvas::Describe(Type<Canvas>& type) { type.Field("order", &Canvas::order); }

}  // namespace engine
