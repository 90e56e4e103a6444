/*
 * Plays a banner as a chain of tweens: `Show` fades the group in and triggers the banner on the
 * way, then `FadeOut` holds, fades it out and switches everything off. After a beaten boss the end
 * of the chain also sets the game back to `Playing`, so cutting the chain short would leave that
 * undone.
 */
#include "meta/popups/win_menu.h"

#include "core/game_manager.h"
#include "core/gstrings.h"
#include "engine/animation/animator.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "engine/ui/opacity_group.h"

namespace dravik {
namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr float kBossHoldSeconds = 1.1f;
constexpr float kMissionHoldSeconds = 1.3f;
constexpr float kComeOpacity = 0.5f;

}  // namespace

void WinMenu::Describe(Type<WinMenu>& type) {
  type.Field("canvasGroup", &WinMenu::canvasGroup)
      .Field("menuBeatBoss", &WinMenu::menuBeatBoss)
      .Field("menuMissionComplete", &WinMenu::menuMissionComplete)
      .Method("Show", &WinMenu::Show);
}

Animator& WinMenu::Banner(MenuType menuType) const {
  return menuType == MenuType::BEAT_BOSS ? *menuBeatBoss : *menuMissionComplete;
}

void WinMenu::Show(MenuType menuType) {
  // The group is made transparent before it is activated, so that it does not flash at its last
  // opacity.
  canvasGroup->SetAlpha(0);
  Object().SetActive(true);
  Banner(menuType).Object().SetActive(true);

  const auto fadeIn = [this, menuType, hasCome = false](float opacity) mutable {
    canvasGroup->SetAlpha(opacity);
    // The tween calls this many times, but the trigger must be set once. The exchange is reached
    // only above the threshold: an opacity of 0.4 leaves `hasCome` false, 0.6 sets it and
    // triggers, and later values find it true.
    if (opacity > kComeOpacity && !std::exchange(hasCome, true)) Banner(menuType).SetTrigger(GStrings::COME);
  };
  Tweens::Value(*this, 0.f, 1.f, kFadeSeconds, fadeIn).OnComplete([this, menuType] { FadeOut(menuType); });
}

void WinMenu::FadeOut(MenuType menuType) {
  const bool isBoss = menuType == MenuType::BEAT_BOSS;
  // The hold is a delay before the fade. A boss banner takes 0.5 + 1.1 + 0.5 = 2.1 seconds in all,
  // a mission banner 2.3.
  Tweens::Value(*this, 1.f, 0.f, kFadeSeconds, [this](float opacity) { canvasGroup->SetAlpha(opacity); })
      .Delay(isBoss ? kBossHoldSeconds : kMissionHoldSeconds)
      .OnComplete([this, menuType, isBoss] {
        // The banner is switched off as well as the menu, or a later `Show` of the other kind
        // would bring up both.
        Banner(menuType).Object().SetActive(false);
        Object().SetActive(false);
        // A crash, a pause or the way home during the banner has the last word on the state.
        if (isBoss && GameManager::IsInPlay() && !GameManager::instance->HasCrashed())
          GameManager::SetGameState(GAMESTATE::Playing);
      });
}

}  // namespace dravik
