/*
 * Tracks what holds and hovers over a control and shows it through the control's size. Pointer
 * presses go through Hold and LetGo, which count the holders, and a click ends in Activate.
 * OnFrame moves the depth towards the current state, and Adjust turns it into a scale during
 * layout.
 */
#include "engine/ui/control.h"

#include "engine/scene/type.h"
#include "engine/time/time.h"
#include "engine/ui/ui.h"

namespace engine {
namespace {

constexpr float kDullness = 0.88f;
constexpr float kHoverDepth = -0.4f;
constexpr float kDipSeconds = 0.09f;

}  // namespace

void Control::Describe(Type<Control>& type) {
  type.Field("interactable", &Control::interactable)
      .Field("dulls", &Control::dulls)
      .Field("dip", &Control::dip)
      .Field("navigable", &Control::navigable)
      .Field("firstFocus", &Control::firstFocus)
      .Field("feedback", &Control::feedback)
      .Field("onEnter", &Control::onEnter)
      .Field("onExit", &Control::onExit)
      .Method("Select", &Control::Select)
      .Method("SetInteractable", &Control::SetInteractable);
}

bool Control::TakesInput() const { return interactable && IsActiveAndEnabled() && Placed().takesInput; }

void Control::Select() { Ui::Select(this); }

void Control::Submit() {
  // Starts fully dipped without a holder, so that OnFrame eases it back and the click can be seen.
  depth = 1;
  Activate();
}

void Control::Adjust(Placement& own) {
  if (!interactable && dulls) own.dullness = kDullness;
  // With a dip of 0.08, a depth of 1 gives a scale of 0.92, and the hover depth of -0.4 gives
  // 1.032.
  const float scale = 1 - depth * dip;
  own.toPixels = own.toPixels * PlaneTransform{.xAxis = {scale, 0}, .yAxis = {0, scale}};
}

void Control::OnPointerEnter() {
  isHovered = true;
  onEnter.Call();
}

void Control::OnPointerExit() {
  isHovered = false;
  onExit.Call();
}

void Control::OnPointerDown(const PointerEvent& /*event*/) {
  if (TakesInput()) Hold();
}

void Control::OnPointerUp(bool isClick) {
  if (!IsHeld()) return;
  LetGo();
  // Asked again, because the control may have stopped taking input since it was pressed.
  if (isClick && TakesInput()) Activate();
}

void Control::OnFrame() {
  const float wanted = IsHeld() ? 1 : isHovered && interactable ? kHoverDepth : 0;
  depth = MoveTowards(depth, wanted, Time::RealDelta() / kDipSeconds);
}

void Control::OnDisabled() {
  Ui::Forget(*this);
  depth = 0;
  isHovered = false;
  // The count is cleared before the call, so OnReleased runs once however many holders there were,
  // and a late LetGo does nothing.
  if (std::exchange(holders, 0) > 0) OnReleased();
}

void Control::Hold() {
  ++holders;
  OnPressed();
}

void Control::LetGo() {
  if (holders > 0 && --holders == 0) OnReleased();
}

void Control::Activate() {
  feedback.Call();
  OnActivated();
}

}  // namespace engine
