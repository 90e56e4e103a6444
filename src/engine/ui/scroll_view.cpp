/*
 * Moves a content child behind a window along one axis. Dragging and Reveal set the offset
 * directly, while the wheel and Page add to a speed that OnFrame turns into offset and slows down.
 * Changes of the offset go through SetOffset, which keeps it between 0 and Range, and
 * PrepareChildren then applies it to the content's position.
 */
#include "engine/ui/scroll_view.h"

#include "engine/render/painter.h"
#include "engine/scene/type.h"
#include "engine/time/time.h"
#include "engine/ui/ui_rect.h"

namespace engine {
namespace {

/// A glide loses its speed at this rate, per second.
constexpr float kFriction = 8;
// In units per second; a slower glide is stopped, as the decay alone would only creep toward zero.
constexpr float kRestSpeed = 5;
constexpr float kWheelStep = 110;
constexpr float kRevealMargin = 18;
constexpr float kBarWidth = 7;
constexpr float kBarInset = 3;

}  // namespace

void ScrollView::Describe(Type<ScrollView>& type) {
  type.Field("content", &ScrollView::content)
      .Required()
      .Field("horizontal", &ScrollView::horizontal)
      .Field("barColor", &ScrollView::barColor)
      .State("offset", &ScrollView::offset);
}

// Content of 500 in a window of 300 can move by 200; content that fits gives 0.
float ScrollView::Range() const { return std::max(0.f, (content->NeededRoom() - Placed().area.Size())[Axis()]); }

void ScrollView::SetOffset(float value) { offset = std::clamp(value, 0.f, Range()); }

void ScrollView::Reveal(const Rect& pixels) {
  const Rect& window = Placed().area;
  const Rect wanted = Rect{Placed().toPixels.Revert(pixels.min), Placed().toPixels.Revert(pixels.max)};
  const Rect padded = wanted.Grown(Vec2(kRevealMargin));
  // Zero on an axis where the padded part is already in view. A window from 0 to 100 and a part
  // from 80 to 130 give -30, the least move that shows it.
  const Vec2 shift = glm::max(window.min - padded.min, 0.f) + glm::min(window.max - padded.max, 0.f);
  speed = 0;
  SetOffset(offset + glm::dot(shift, Forward()));
}

// The sign turns a direction of view into a move of the content: down is (0, -1), which raises the
// offset of a vertical view. A direction across the axis gives 0.
void ScrollView::Page(Vec2 direction) { Glide(-glm::dot(direction, Forward()) * Placed().area.Size()[Axis()] / 2); }

void ScrollView::OnWheel(float notches) { Glide(-notches * kWheelStep); }

// A speed that decays at rate kFriction covers about speed / kFriction in all, so this adds
// roughly `distance` to the glide.
void ScrollView::Glide(float distance) { speed += distance * kFriction; }

void ScrollView::OnPointerDown(const PointerEvent& /*event*/) { speed = 0; }

void ScrollView::OnDrag(const PointerEvent& event) {
  isDragged = true;
  const float step = glm::dot(event.delta, Forward()) / Placed().canvasScale;
  SetOffset(offset + step);
  // Averages with the previous speed, so that one uneven frame does not decide the glide after
  // release. A frame without duration would divide by zero.
  if (Time::RealDelta() > 0) speed = Lerp(speed, step / Time::RealDelta(), 0.5f);
}

void ScrollView::OnFrame() {
  if (isDragged || speed == 0) return;
  const float wanted = offset + speed * Time::RealDelta();
  SetOffset(wanted);
  speed = Lerp(speed, 0, kFriction * Time::RealDelta());
  // The offset differs from the wanted one when SetOffset has clamped it, so the glide ends at the
  // edge.
  if (offset != wanted || std::abs(speed) < kRestSpeed) speed = 0;
}

void ScrollView::OnDisabled() {
  speed = 0;
  isDragged = false;
}

void ScrollView::PrepareChildren(Placement& inherited) {
  inherited.clip = inherited.clip.Intersection(ScreenBounds());
  // The window or the content may have changed size since the offset was set, so it is clamped
  // again.
  SetOffset(offset);
  content->SetAnchoredPosition(Forward() * offset);
}

void ScrollView::Draw(Painter& painter) {
  const float range = Range();
  if (range <= 0) return;
  const Rect track = Placed().area.Grown(Vec2(-kBarInset));
  const float window = track.Size()[Axis()];
  // The bar takes the share of the track that the window has of the content: a track of 100 and a
  // range of 300 give 25, and its start then runs from 0 to 75.
  const float length = window * window / (window + range);
  const float start = (window - length) * offset / range;
  const Rect bar =
      horizontal ? Rect{{track.min.x + start, track.min.y}, {track.min.x + start + length, track.min.y + kBarWidth}}
                 : Rect{{track.max.x - kBarWidth, track.max.y - start - length}, {track.max.x, track.max.y - start}};
  painter.Box(bar, {.top = barColor, .bottom = barColor, .radius = kBarWidth}, Placed().area);
}

}  // namespace engine
