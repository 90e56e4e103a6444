/*
 * Drives the toast with chained tweens: one chain for opacity, one for the horizontal position,
 * and a separate tween for the countdown bar. `RunCycle` starts both chains together, and each
 * stage starts the next when it completes. The tween members hold the stage that is running, so
 * that a new message or `HideCountdown` can remove it.
 */
#include "meta/popups/info_popup.h"

#include "core/tween/simple_tweener.h"
#include "engine/scene/type.h"
#include "engine/ui/label.h"
#include "engine/ui/opacity_group.h"
#include "engine/ui/ui_rect.h"

namespace dravik {
namespace {

constexpr float kEntryX = 300;
constexpr float kDriftX = 30;
constexpr float kExitX = -200;

}  // namespace

void InfoPopup::Describe(Type<InfoPopup>& type) {
  type.Field("canvasGroup", &InfoPopup::canvasGroup)
      .Field("text", &InfoPopup::text)
      .Field("countdown", &InfoPopup::countdown)
      .Field("countdownProgress", &InfoPopup::countdownProgress)
      .State("isShowing", &InfoPopup::isShowing)
      .Method("HideCountdown", &InfoPopup::HideCountdown);
}

void InfoPopup::OnCreated() {
  canvasGroup->SetAlpha(0);
  countdown->SetAlpha(0);
}

void InfoPopup::ShowMessage(std::string_view message, float duration, float fadeTime) {
  text->SetText(message);
  // The bar shares the toast with plain messages, so one left visible by a countdown has to be
  // hidden here.
  countdown->SetAlpha(0);
  RunCycle(duration, fadeTime);
}

void InfoPopup::SpeedMessage(std::string_view message, float duration, float fadeTime) {
  if (!isShowing) ShowMessage(message, duration, fadeTime);
}

void InfoPopup::ShowCountdown(std::string_view message, float duration, float fadeTime) {
  // An earlier countdown would go on writing to the scale of the same bar.
  SimpleTweener::RemoveTween(countdownTween);
  text->SetText(message);
  countdown->SetAlpha(1);
  const auto shrink = [bar = countdownProgress](Vec3 scale) { bar->SetLocalScale(scale); };
  // Only the x scale goes to 0, so the bar shortens and keeps its height.
  countdownTween = SimpleTweener::AddTween([] { return kOne; }, shrink, Vec3(0, 1, 1), duration);
  // The delay keeps the bar full while the toast enters. It is empty just as the toast begins to
  // leave.
  countdownTween->Delay(fadeTime)->Ease(SimpleTween::Easing::EaseLinear);
  RunCycle(duration, fadeTime);
}

void InfoPopup::HideCountdown() {
  canvasGroup->SetAlpha(0);
  if (!isShowing) return;
  PlaceAt(kExitX);
  for (const TweenPointer& tween : {countdownTween, alphaTween, positionTween}) SimpleTweener::RemoveTween(tween);
}

// Both chains take `fadeTime + duration + fadeTime`. With a duration of 2 and a fade time of 0.5,
// the toast is opaque and at x 30 after 0.5 seconds, drifts to -30 until 2.5, and is transparent
// and at -200 after 3. A change to one chain's timing needs the same change in the other.
void InfoPopup::RunCycle(float duration, float fadeTime) {
  SimpleTweener::RemoveTween(alphaTween);
  SimpleTweener::RemoveTween(positionTween);
  isShowing = true;

  FadeTo(1, fadeTime)->OnCompleted([this, duration, fadeTime] {
    FadeTo(0, fadeTime)->Delay(duration)->OnCompleted([this] { isShowing = false; });
  });
  // The slide reads its start from the rect, so the toast has to be at the entry point first.
  PlaceAt(kEntryX);
  SlideTo(kDriftX, fadeTime)->OnCompleted([this, duration, fadeTime] {
    SlideTo(-kDriftX, duration)->OnCompleted([this, fadeTime] { SlideTo(kExitX, fadeTime); });
  });
}

InfoPopup::TweenPointer InfoPopup::FadeTo(float opacity, float seconds) {
  // A fade starts from the opacity at hand, so a message that replaces a visible one does not
  // blink out first.
  const auto get = [this] { return canvasGroup->Alpha(); };
  const auto set = [this](float alpha) { canvasGroup->SetAlpha(alpha); };
  return alphaTween = SimpleTweener::AddTween(get, set, opacity, seconds);
}

InfoPopup::TweenPointer InfoPopup::SlideTo(float x, float seconds) {
  const auto get = [this] { return Get<UiRect>()->AnchoredPosition().x; };
  const auto set = [this](float value) { PlaceAt(value); };
  return positionTween = SimpleTweener::AddTween(get, set, x, seconds)->Ease(SimpleTween::Easing::EaseLinear);
}

void InfoPopup::PlaceAt(float x) {
  UiRect& rect = *Get<UiRect>();
  // Only x is animated; y stays as the layout has it.
  rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
}

}  // namespace dravik
