/*
 * Works out a rectangle from its anchors, margins and fitted size, within its parent or a slot
 * that a layout has set.
 */
#include "engine/ui/ui_rect.h"

#include <utility>

#include "engine/scene/type.h"
#include "engine/ui/canvas_layout.h"

namespace engine {

void UiRect::Describe(Type<UiRect>& type) {
  type.Shorthand("rect")
      .Field("anchor", &UiRect::anchors)
      .Field("at", &UiRect::at)
      .Field("size", &UiRect::size)
      .Field("margin", &UiRect::margin)
      .Field("pivot", &UiRect::pivot)
      .Field("free", &UiRect::free)
      .Property("Size", &UiRect::Size);
}

Vec2 UiRect::FittedSize() {
  Vec2 fitted = size;
  // Each element gets the size that the one before it returned.
  ForEachElement(Object(), [&](UiElement& element) { fitted = element.FitSize(fitted); });
  return fitted;
}

Vec2 UiRect::NeededRoom() { return FittedSize() + BorderSize(margin); }

Rect UiRect::Resolve(const Rect& parent) {
  const Rect room = slot.value_or(parent);
  const Rect span = Inset({room.At(anchors.min), room.At(anchors.max)}, margin);
  const Rect inner = Inset(room, margin);
  Vec2 fitted = FittedSize();
  // A slot serves one call and is then cleared; it also caps the width.
  if (std::exchange(slot, std::nullopt)) fitted.x = std::min(fitted.x, inner.Size().x);

  Rect result = span;
  for (const int axis : {0, 1}) {
    if (Stretches(axis)) continue;
    // In a room from 0 to 200 with a right margin of 10, anchor 1 and size 50 give 140 to 190.
    result.min[axis] = inner.At(anchors.min)[axis] - fitted[axis] * anchors.min[axis];
    result.max[axis] = result.min[axis] + fitted[axis];
  }
  // Margins wider than the span leave a size of zero, not a negative one.
  result.max = glm::max(result.min, result.max);
  return result.Moved(at);
}

}  // namespace engine
