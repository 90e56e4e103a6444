/*
 * Three timers that start whenever their component is enabled. One counts down by tween and then
 * sends a message, one holds a button back, and one steps through the seconds and then clicks a
 * button.
 */
#include "meta/popups/timers.h"

#include "engine/scene/type.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace dravik {
namespace {

constexpr float kClockSeconds = 10;
constexpr float kHoldBackSeconds = 5;
constexpr int kCloseSeconds = 5;

}  // namespace

void ClockTimer::Describe(Type<ClockTimer>& type) {
  type.Field("clockOn", &ClockTimer::clockOn)
      .Field("count", &ClockTimer::count)
      .Field("textCount", &ClockTimer::textCount)
      .Field("targetObject", &ClockTimer::targetObject)
      .Field("method", &ClockTimer::method);
}

void ClockTimer::OnEnabled() {
  if (!clockOn) return;
  // Rounding to the nearest number makes the first and last ones stand for half a step. From 10,
  // the label turns to 9 just after half a second and shows 0 for the last half second.
  const auto show = [this](float value) { textCount->SetNumber(static_cast<int>(std::lround(value))); };
  counting.Kill();
  counting =
      Tweens::Value(*this, static_cast<float>(count), 0.f, kClockSeconds, show).Easing(Ease::Linear).OnComplete([this] {
        targetObject->Send(method);
      });
}

void ClockTimer::OnDisabled() {
  // Disabling the component alone lets the count run on; it is stopped only when the object is no
  // longer active in the scene.
  if (!Object().IsActiveInScene()) counting.Kill();
}

void ForcedAdToRestart::Describe(Type<ForcedAdToRestart>& type) {
  type.Field("forcedAdButton", &ForcedAdToRestart::forcedAdButton);
}

Routine ForcedAdToRestart::HoldBack() {
  forcedAdButton->SetInteractable(false);
  // Real time is used, so the button also comes free while the game's time stands still.
  co_await RealSeconds(kHoldBackSeconds);
  forcedAdButton->SetInteractable(true);
}

void GameModeButton::Describe(Type<GameModeButton>& type) {
  type.Field("textTimer", &GameModeButton::textTimer).Field("winCloseBtn", &GameModeButton::winCloseBtn);
}

Routine GameModeButton::RunClock() {
  // The label shows 4, 3, 2, 1 and 0 for a second each, so the click comes after the full five
  // seconds.
  for (int left = kCloseSeconds - 1; left >= 0; --left) {
    textTimer->SetNumber(left);
    co_await Seconds(1);
  }
  winCloseBtn->Get<Button>()->Click();
}

}  // namespace dravik
