/*
 * Holds a value between two limits and shows it through the anchors of a fill and a handle.
 * Presses, drags and directional moves all go through SetValue, which clamps and reports real
 * changes only. PrepareChildren derives the anchors from the current value.
 */
#include "engine/ui/slider.h"

#include "engine/scene/type.h"
#include "engine/ui/ui_rect.h"

namespace engine {
namespace {

constexpr float kKeyStep = 0.1f;
/// Anchors that were equal would stop the fill from stretching.
constexpr float kThinnestFill = 1e-6f;

}  // namespace

void Slider::Describe(Type<Slider>& type) {
  type.Base<Control>()
      .Shorthand("slider")
      .Field("min", &Slider::min)
      .Field("max", &Slider::max)
      .Field("value", &Slider::value)
      .Field("fill", &Slider::fill)
      .Field("handle", &Slider::handle)
      .Field("onChange", &Slider::onChange)
      .Method("SetValue", &Slider::SetValue);
}

void Slider::SetValue(float newValue) {
  // With limits in the wrong order this yields `min`.
  newValue = std::max(min, std::min(newValue, max));
  if (value == newValue) return;
  value = newValue;
  onChange.Call(value);
  changed.Raise(value);
}

void Slider::SetRange(float low, float high) {
  min = low;
  max = high;
  // Pulls the value into the new range, and reports it only if that changed it.
  SetValue(value);
}

bool Slider::OnMove(Vec2 direction) {
  SetValue(value + direction.x * (max - min) * kKeyStep);
  // A sideways move counts as handled even at the end of the range.
  return direction.x != 0;
}

void Slider::PrepareChildren(Placement& /*inherited*/) {
  const float share = InverseLerp(min, max, value);
  if (fill) fill->SetAnchors({{0, 0}, {std::max(share, kThinnestFill), 1}});
  if (handle) handle->SetAnchors({{share, 0.5f}, {share, 0.5f}});
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Control::OnPointerDown(event);
  // Makes the value jump to the pressed point at once.
  OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
  if (!TakesInput()) return;
  const Rect& area = Placed().area;
  // Points beyond the edges are left to the clamping in SetValue.
  SetValue(Lerp(min, max, InverseLerp(area.min.x, area.max.x, Placed().toPixels.Revert(event.position).x)));
}

}  // namespace engine
