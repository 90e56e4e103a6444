#pragma once

#include "engine/scene/event.h"
#include "engine/ui/control.h"

namespace engine {

class UiRect;

/// A value between two bounds, shown by a fill that grows to the right. One that is not interactable is a plain bar.
class Slider final : public Control {
 public:
  static void Describe(Type<Slider>& type);

  Slider() { dip = 0; }

  float Value() const { return value; }
  void SetValue(float newValue);
  float Min() const { return min; }
  float Max() const { return max; }
  void SetRange(float low, float high);
  void SetMax(float high) { SetRange(min, high); }

  bool OnMove(Vec2 direction) override;
  void PrepareChildren(Placement& inherited) override;
  bool CatchesPointer() const override { return Interactable(); }
  void OnPointerDown(const PointerEvent& event) override;
  bool TakesDrags() const override { return Interactable(); }
  void OnDrag(const PointerEvent& event) override;

  Event<float> changed;

 private:
  float min = 0;
  float max = 1;
  float value = 0;
  /// Stretched from the left edge of its parent, and placed along its parent.
  Ref<UiRect> fill;
  Ref<UiRect> handle;
  Bindings onChange;
};

}  // namespace engine
