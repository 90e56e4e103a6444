/*
 * Follows each finger from touch to release and the mouse from element to element, and calls their
 * handlers. A press starts as a possible click on its target. Once the finger has wandered far
 * enough it turns into a drag for the drag taker, and the target is let go without a click.
 * Process updates the hover first, then sends each touch to Begin, Move or End.
 */
#include "engine/ui/pointers.h"

#include "engine/input/input.h"
#include "engine/ui/canvas_layout.h"

namespace engine {
namespace {

/// In canvas units: a finger that wanders less is still tapping.
constexpr float kDragThreshold = 12;
/// In canvas units: a control dips away from under a finger at its edge, which must still click it.
constexpr float kClickSlack = 16;

}  // namespace

void Pointers::Process(const CanvasLayout& layout) {
  FollowMouse(layout);
  for (const Touch& touch : Input::Touches()) {
    if (touch.phase == TouchPhase::Began) {
      Begin(touch, layout);
      continue;
    }
    const auto press = std::ranges::find(presses, touch.id, &Press::finger);
    if (press == presses.end()) continue;
    if (touch.IsOver()) {
      // Copied and removed before End calls any handler, so the list no longer holds the press
      // while handlers run.
      const Press ended = *press;
      presses.erase(press);
      End(ended, touch);
    } else {
      Move(*press, touch);
    }
  }
}

void Pointers::Begin(const Touch& touch, const CanvasLayout& layout) {
  // Keeps at most one press per finger, which the search by id in Process relies on.
  std::erase_if(presses, [&](const Press& press) { return press.finger == touch.id; });
  UiElement* target = layout.ElementAt(touch.position);
  // An element that takes no input still ends the search here: the press is dropped and not passed
  // to something behind it.
  if (!target || !target->Placed().takesInput) return;
  presses.push_back(
      {.finger = touch.id, .start = touch.position, .target = target, .dragTaker = target->Placed().dragTaker});
  Guarded(*target, [&] { target->OnPointerDown({.position = touch.position}); });
}

void Pointers::Move(Press& press, const Touch& touch) {
  UiElement* taker = press.dragTaker.Pointer();
  if (!taker || !taker->IsActiveAndEnabled()) return;
  if (!press.isDragging) {
    // Touch positions are in pixels, so the threshold is scaled: at a canvas scale of 2 the finger
    // has to move 24 pixels.
    if (glm::distance(press.start, touch.position) < kDragThreshold * taker->Placed().canvasScale) return;
    press.isDragging = true;
    // Emptying the target makes sure that it hears of the release once, and that End cannot click
    // it after the drag.
    if (UiElement* target = std::exchange(press.target, {}).Pointer())
      Guarded(*target, [&] { target->OnPointerUp(false); });
  }
  Guarded(*taker, [&] { taker->OnDrag({touch.position, touch.delta}); });
}

void Pointers::End(const Press& press, const Touch& touch) {
  if (UiElement* taker = press.isDragging ? press.dragTaker.Pointer() : nullptr) {
    Guarded(*taker, [&] { taker->OnDragEnd(); });
  }
  UiElement* target = press.target.Pointer();
  if (!target) return;
  const Rect reach = target->ScreenBounds().Grown(Vec2(kClickSlack * target->Placed().canvasScale));
  // A touch that ended in any other way than Ended releases the control without a click, wherever
  // the finger was.
  Guarded(*target, [&] { target->OnPointerUp(touch.phase == TouchPhase::Ended && reach.Contains(touch.position)); });
}

void Pointers::FollowMouse(const CanvasLayout& layout) {
  const bool isInUse = Input::Hover() && Input::LastDevice() == InputDevice::Pointer;
  UiElement* under = isInUse ? layout.ElementAt(*Input::Hover()) : nullptr;
  // Counting it as nothing means that a hovered element which stops taking input gets its exit
  // event.
  if (under && !under->Placed().takesInput) under = nullptr;

  if (UiElement* left = hovered.Pointer(); left != under) {
    // Stored before the handlers run, so they are called once per change and not again in the next
    // frame.
    hovered = under;
    if (left) Guarded(*left, [&] { left->OnPointerExit(); });
    if (under) Guarded(*under, [&] { under->OnPointerEnter(); });
  }
  if (UiElement* taker = under && Input::Wheel() != 0 ? under->Placed().dragTaker.Pointer() : nullptr) {
    Guarded(*taker, [&] { taker->OnWheel(Input::Wheel()); });
  }
}

}  // namespace engine
