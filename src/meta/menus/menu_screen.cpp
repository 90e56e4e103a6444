/*
 * Fades and slides one menu page, with an opacity tween and a position tween running side by side.
 * Show activates the object before it animates, and Hide deactivates it after the animation. A
 * fade of 0 skips the tweens and calls the callback before returning.
 */
#include "meta/menus/menu_screen.h"

#include "engine/scene/type.h"
#include "engine/ui/opacity_group.h"
#include "engine/ui/ui_rect.h"

namespace dravik {
namespace {

constexpr Vec2 kRestPosition{0, 0};
constexpr Vec2 kHiddenPosition{0, -30};

}  // namespace

void MenuScreen::Describe(Type<MenuScreen>& type) {
  type.Field("canvasGroup", &MenuScreen::canvasGroup).Required();
  type.Field("rectXfm", &MenuScreen::rectXfm).Required();
}

void MenuScreen::OnCreated() { canvasGroup->SetAlpha(0); }

void MenuScreen::Show(float fade, TransitionDirection /*direction*/, Callback callback) {
  Object().SetActive(true);
  KillTweens();
  if (fade != 0) return StartTweens(1, kHiddenPosition, kRestPosition, fade, std::move(callback));

  canvasGroup->SetAlpha(1);
  rectXfm->SetAnchoredPosition(kRestPosition);
  if (callback) callback();
}

void MenuScreen::Hide(float fade, TransitionDirection /*direction*/, Callback callback) {
  KillTweens();
  // Shared by the instant and the animated path, so both end in the same state, and the callback
  // runs when the page is already inactive.
  const auto finish = [this, callback = std::move(callback)] {
    canvasGroup->SetAlpha(0);
    Object().SetActive(false);
    if (callback) callback();
  };
  if (fade == 0) return finish();
  StartTweens(0, kRestPosition, kHiddenPosition, fade, finish);
}

void MenuScreen::KillTweens() const {
  alphaTween.Kill();
  posTween.Kill();
}

void MenuScreen::StartTweens(float opacity, Vec2 from, Vec2 to, float fade, Callback callback) {
  const auto slide = [this](Vec2 position) { rectXfm->SetAnchoredPosition(position); };
  const auto blend = [this](float alpha) { canvasGroup->SetAlpha(alpha); };
  posTween = Tweens::Value(*this, from, to, fade, slide).RealTime();
  // Opacity starts from its current value: a page hidden while 0.4 visible fades from 0.4 and does
  // not jump to 1. The callback hangs on this tween alone, so it runs once.
  alphaTween =
      Tweens::Value(*this, canvasGroup->Alpha(), opacity, fade, blend).RealTime().OnComplete(std::move(callback));
}

}  // namespace dravik
