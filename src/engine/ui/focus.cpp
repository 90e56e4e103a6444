/*
 * Decides which control has the focus, using the elements and placements of the layout. Settle
 * finds a new one when the old can't be reached, and Move looks in a direction. Both give a cost
 * to the reachable controls, let Cheapest choose, and go through MoveTo, which also scrolls the
 * choice into view.
 */
#include "engine/ui/focus.h"

#include "engine/runtime/app.h"
#include "engine/ui/canvas_layout.h"
#include "engine/ui/ui.h"

namespace engine {
namespace {

/// Going sideways costs this much more than going the way the key points.
constexpr float kSidewaysCost = 3;
/// Decides between controls that are equally well in line.
constexpr float kOffCenterCost = 0.05f;

float MoveCost(const Rect& from, const Rect& to, Vec2 direction) {
  const Vec2 across = glm::abs(Vec2(direction.y, direction.x));
  const Vec2 between = to.Center() - from.Center();
  const float ahead = glm::dot(between, direction);
  // The other centre must lie ahead by at least half the smaller of the two sizes. Going right
  // from a control 100 wide to one 40 wide, that is 20; anything nearer is ruled out.
  const float ownReach = glm::dot(glm::min(from.Size(), to.Size()), glm::abs(direction)) / 2;
  if (ahead < ownReach) return -1;

  // The free space between the rectangles on each axis, zero where they overlap. Going right, a
  // gap of 40 straight ahead costs 40, while 10 ahead and 20 sideways costs 10 + 60 = 70, before
  // the small share for the distance.
  const Vec2 gap = glm::max(glm::abs(between) - (from.Size() + to.Size()) / 2.f, 0.f);
  return glm::dot(gap, glm::abs(direction) + across * kSidewaysCost) + glm::length(between) * kOffCenterCost;
}

}  // namespace

void Focus::Select(Control* control) {
  Control* previous = selected.Pointer();
  if (control == previous) return;
  // The state changes before the callbacks run, so one that asks for the focus finds the new
  // control.
  selected = control;
  isStandIn = false;
  lostAt.reset();
  if (previous) ForEachElement(previous->Object(), [](UiElement& e) { Guarded(e, [&] { e.OnDeselected(); }); });
  if (control) ForEachElement(control->Object(), [](UiElement& e) { Guarded(e, [&] { e.OnSelected(); }); });
}

void Focus::Forget(Control& control) {
  if (selected != &control) return;
  Select(nullptr);
  // A window's main button goes with its window, so its place means nothing on what lay beneath.
  if (control.WantsFirstFocus()) return;
  // Must follow Select, which resets lostAt.
  lost = control;
  lostAt = control.ScreenBounds().Center();
}

bool Focus::Settle() {
  if (selected && CanReach(*selected)) return isStandIn && TakeFirstFocus();
  // If the lost control still exists, it was merely disabled, and its place is dropped. The place
  // of a destroyed one is kept for the search below.
  if (std::exchange(lost, {})) lostAt.reset();
  if (selected && !selected->Interactable()) lostAt = selected->ScreenBounds().Center();

  const Vec2 topLeft{0, App::ScreenSize().y};
  Control* best = Cheapest([&](const Control& control) {
    // With no lost place, a control that wants the first focus costs 0, and others cost their
    // distance from the window's top left corner.
    const float distance = glm::distance(control.ScreenBounds().Center(), lostAt.value_or(topLeft));
    return control.WantsFirstFocus() && !lostAt ? 0 : distance;
  });
  const bool isGuess = !lostAt && best && !best->WantsFirstFocus();
  lostAt.reset();
  if (best) MoveTo(*best);
  // Set after MoveTo, because Select clears it.
  isStandIn = isGuess;
  return best != nullptr;
}

bool Focus::TakeFirstFocus() {
  // All candidates cost 0, and Cheapest replaces its choice only for a lower cost, so the first in
  // drawing order wins.
  Control* first = Cheapest([](const Control& control) { return control.WantsFirstFocus() ? 0.f : -1.f; });
  if (first) MoveTo(*first);
  return first != nullptr;
}

bool Focus::Move(Vec2 direction) {
  if (!selected || !CanReach(*selected)) return false;
  const Rect from = selected->ScreenBounds();
  Control* next = Cheapest([&](const Control& control) {
    // A list is entered at what it shows.
    const bool isInSameList = control.Placed().dragTaker == selected->Placed().dragTaker;
    return isInSameList || Ui::CanPress(control) ? MoveCost(from, control.ScreenBounds(), direction) : -1;
  });
  if (next) MoveTo(*next);
  return next != nullptr;
}

bool Focus::CanReach(const Control& control) const {
  if (!control.IsNavigable() || !control.TakesInput()) return false;
  const Placement& placed = control.Placed();
  const Vec2 center = placed.ScreenBounds().Center();
  // With its centre in sight, a control must be the topmost one there. Otherwise it counts as
  // scrolled away, and is reachable if the middle of its clip area shows an element with the same
  // drag taker, so that nothing else covers the list there.
  if (placed.clip.Contains(center)) return layout->ElementAt(center) == &control;
  const UiElement* cover = layout->ElementAt(placed.clip.Center());
  return placed.dragTaker && cover && cover->Placed().dragTaker == placed.dragTaker;
}

template <class Cost>
Control* Focus::Cheapest(Cost cost) const {
  Control* best = nullptr;
  float bestCost = 0;
  for (const Ref<UiElement>& element : layout->Elements()) {
    Control* control = element ? element->AsControl() : nullptr;
    if (!control || !CanReach(*control)) continue;
    const float value = cost(*control);
    if (value < 0 || (best && value >= bestCost)) continue;
    best = control;
    bestCost = value;
  }
  return best;
}

void Focus::MoveTo(Control& control) {
  Select(&control);
  Ui::ScrollIntoView(control);
}

}  // namespace engine
