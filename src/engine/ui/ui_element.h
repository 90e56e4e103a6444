#pragma once

#include "engine/base/plane.h"
#include "engine/scene/component.h"

namespace engine {

class Control;
class Painter;
class UiElement;

/// Where the last layout put an object, and what it inherits from those above it.
struct Placement {
  /// In the object's own units, centred on the origin.
  Rect area;
  PlaneTransform toPixels;
  /// Pixels to a unit of the canvas, whatever the objects' scales.
  float canvasScale = 1;
  Rect clip;
  float opacity = 1;
  float dullness = 0;
  bool takesInput = true;
  /// The nearest element at or above the object that takes drags and the wheel.
  Ref<UiElement> dragTaker;

  Rect ScreenBounds() const { return toPixels.Bounds(area); }
  bool Contains(Vec2 pixel) const {
    return clip.Contains(pixel) && !toPixels.IsFlat() && area.Contains(toPixels.Revert(pixel));
  }
};

/// A finger or the mouse, in window pixels from the bottom left.
struct PointerEvent {
  Vec2 position{0};
  Vec2 delta{0};
};

/// A component that takes part in a canvas: it may shape its object's rectangle, draw in it and answer the pointer.
class UiElement : public Component {
 public:
  UiElement* AsElement() final { return this; }
  /// The focus walks all elements each frame; this spares it a cast for each.
  virtual Control* AsControl() { return nullptr; }
  const Placement& Placed() const { return placement; }
  Rect ScreenBounds() const { return placement.ScreenBounds(); }

  /// The size that the object needs for what it shows, given the size written in its rectangle.
  virtual Vec2 FitSize(Vec2 size) { return size; }
  /// Changes the placement of the object and of everything below it.
  virtual void Adjust(Placement& /*own*/) {}
  /// Runs once the object is placed, before its children are.
  virtual void PrepareChildren(Placement& /*inherited*/) {}
  /// Before any element of the frame draws: starts making what Draw will need, where that takes long.
  virtual void Prefetch() {}
  virtual void Draw(Painter& /*painter*/) {}

  /// The topmost element under the pointer that catches it gets its events; nothing beneath does.
  virtual bool CatchesPointer() const { return false; }
  virtual void OnPointerEnter() {}
  virtual void OnPointerExit() {}
  virtual void OnPointerDown(const PointerEvent& /*event*/) {}
  /// `isClick` when the pointer came up over the element and was not dragged away from it.
  virtual void OnPointerUp(bool /*isClick*/) {}

  /// An element that takes drags also gets those that begin on the objects below it.
  virtual bool TakesDrags() const { return false; }
  virtual void OnDrag(const PointerEvent& /*event*/) {}
  virtual void OnDragEnd() {}
  virtual void OnWheel(float /*notches*/) {}

  /// The control on this element's object gains or loses the focus.
  virtual void OnSelected() {}
  virtual void OnDeselected() {}

 private:
  friend class CanvasLayout;

  Placement placement;
};

}  // namespace engine
