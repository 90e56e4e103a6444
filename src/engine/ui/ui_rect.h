#pragma once

#include <optional>

#include "engine/ui/anchor.h"
#include "engine/ui/ui_element.h"

namespace engine {

/// An object's rectangle, anchored in its parent's; without one, an object fills its parent. The object's local
/// position shifts the rectangle further, and its scale and roll work around the pivot.
class UiRect final : public UiElement {
 public:
  static void Describe(Type<UiRect>& type);

  Vec2 AnchoredPosition() const { return at; }
  void SetAnchoredPosition(Vec2 position) { at = position; }
  /// As last laid out.
  Vec2 Size() const { return Placed().area.Size(); }
  void SetMargin(Vec4 value) { margin = value; }
  /// Fractions of the parent. Along an axis on which they differ, the rectangle stretches from one to the other.
  const Rect& Anchors() const { return anchors; }
  void SetAnchors(const Rect& value) { anchors = {value}; }
  bool Stretches(int axis) const { return anchors.min[axis] != anchors.max[axis]; }

  /// The room it asks of a layout, its margins included.
  Vec2 NeededRoom();
  /// Whether a layout on the parent passes it over.
  bool IsFree() const { return free; }
  /// A layout hands out a part of the parent, which stands in for the whole during the next placing.
  void SetSlot(const Rect& value) { slot = value; }

  /// Its place in the parent's units.
  Rect Resolve(const Rect& parent);
  Vec2 Pivot() const { return pivot; }

 private:
  Vec2 FittedSize();

  AnchorRect anchors{{Vec2(0.5f), Vec2(0.5f)}};
  Vec2 at{0};
  Vec2 size{0};
  /// Left, top, right, bottom.
  Vec4 margin{0};
  Vec2 pivot{0.5f};
  bool free = false;
  std::optional<Rect> slot;
};

/// `rect` less a border given as left, top, right, bottom.
inline Rect Inset(const Rect& rect, Vec4 border) {
  return {rect.min + Vec2(border[0], border[3]), rect.max - Vec2(border[2], border[1])};
}

/// What a border given as left, top, right, bottom adds to a size.
inline Vec2 BorderSize(Vec4 border) { return {border[0] + border[2], border[1] + border[3]}; }

}  // namespace engine
