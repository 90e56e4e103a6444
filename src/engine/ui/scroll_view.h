#pragma once

#include "engine/ui/ui_element.h"

namespace engine {

class UiRect;

/// A window on a larger child, which drags, the wheel and the focus move along one axis. It clips what lies below it.
class ScrollView final : public UiElement {
 public:
  static void Describe(Type<ScrollView>& type);

  /// How far the content has moved from its start (the top or the left), in units.
  float Offset() const { return offset; }
  void SetOffset(float value);
  /// Scrolls just far enough to show that part of the content, given in pixels.
  void Reveal(const Rect& pixels);
  /// Glides on by about half the window, if `direction` points along the axis.
  void Page(Vec2 direction);

  void PrepareChildren(Placement& inherited) override;
  void Draw(Painter& painter) override;
  bool CatchesPointer() const override { return true; }
  void OnPointerDown(const PointerEvent& event) override;
  bool TakesDrags() const override { return true; }
  void OnDrag(const PointerEvent& event) override;
  void OnDragEnd() override { isDragged = false; }
  void OnWheel(float notches) override;

 private:
  void OnFrame() override;
  void OnDisabled() override;

  int Axis() const { return horizontal ? 0 : 1; }
  /// The way the content moves as the offset grows.
  Vec2 Forward() const { return horizontal ? Vec2(-1, 0) : Vec2(0, 1); }
  float Range() const;
  void Glide(float distance);

  Ref<UiRect> content;
  bool horizontal = false;
  Color barColor = kWhite.WithAlpha(0.5f);

  float offset = 0;
  float speed = 0;
  bool isDragged = false;
};

}  // namespace engine
