/*
 * Spends the boosts chosen for a run and plays out their effects. `ApplyBoosts` runs when play
 * begins and starts one routine for each boost it can take. Each boost routine waits before its
 * power shows, and they share `isPowersActive` on the game manager. The head start and the grace
 * period also share `isInvincible`, so only one of them is started.
 */
#include "core/game_manager.h"
#include "core/tween/simple_tweener.h"
#include "engine/scene/type.h"
#include "engine/storage/prefs.h"
#include "hero/companions/magnet_control.h"
#include "hero/invincible_looks.h"
#include "hero/player_control.h"
#include "hero/powers/boost_control.h"

namespace dravik {
namespace {

constexpr float kGraceTime = 3;
/// The boosts wait until the hero is under way.
constexpr float kBoostDelay = 4;
constexpr float kHeadStartMultiplier = 4;
constexpr float kHeadStartFade = 1;
constexpr float kHeadStartTime = 6;
// Counted from the end of the delay, the multiplier rises for 1 second, holds for 6 and falls for
// 1, which makes 8. The routine waits 6 + 4 = 10 seconds, so he stays invincible for about 2
// seconds after the speed is back to normal.
constexpr float kHeadStartAfterglow = 4;
constexpr float kPumoTime = 30;
constexpr float kHelmetTime = 10;

/// Uses up the boost if the player has chosen it.
bool Take(std::string_view boost, std::string_view counterKey) {
  if (!GameManager::boostControl()->IsSelected(boost)) return false;
  // The boost is spent here, before its effect begins, so a run that ends during the delay does
  // not give it back.
  GameManager::boostControl()->RemoveBoost(boost);
  Prefs::AddInt(counterKey);
  return true;
}

}  // namespace

void PlayerControl::DescribeBoosts(Type<PlayerControl>& type) {
  using Self = PlayerControl;
  type.State("initialInvincibility", &Self::initialInvincibility).State("isHeadStart", &Self::isHeadStart);
  type.Method("ApplyBoosts", &Self::ApplyBoosts).Method("SetInitialInvincibility", &Self::SetInitialInvincibility);
  type.Method("removePumo", &Self::removePumo);
}

void PlayerControl::ApplyBoosts() {
  // The pet stays away once another power runs, so it goes first.
  if (Take(BoostControl::kPumy, "pumyCount")) Start(ApplyPumo());
  // The grace period is only the alternative to a head start. Run together, its end after 3
  // seconds would clear `isInvincible` in the middle of the head start.
  if (Take(BoostControl::kHeadStart, "headStartCount")) {
    Start(ApplyHeadStart());
  } else if (initialInvincibility) {
    Start(InvincibleForSevenSeconds());
  }
  if (Take(BoostControl::kHelmet, "helmetCount")) Start(ApplyHelmet());
}

// Only a flag for the next `ApplyBoosts`. An invincibility already running is not touched.
void PlayerControl::SetInitialInvincibility(bool invincible) {
  initialInvincibility = invincible;
  if (!invincible) isTouchingPauseButton = false;
}

void PlayerControl::removePumo() {
  MagnetControl::DisablePumoMagnet();
  GameManager::instance->isPowersActive = false;
}

Routine PlayerControl::InvincibleForSevenSeconds() {
  isInvincible = true;
  InvincibleLooks::SetInvincibleMaterial();
  co_await Seconds(kGraceTime);
  SetNormalMaterialInstantly();
}

Routine PlayerControl::ApplyHeadStart() {
  // Protection begins at once. The look, the countdown and the speed follow 4 seconds later.
  isInvincible = isHeadStart = true;
  co_await Seconds(kBoostDelay);

  InvincibleLooks::SetInvincibleMaterial();
  GameManager::instance->isPowersActive = true;
  GameManager::ShowCountdown("HEADSTART", kHeadStartTime, kHeadStartFade);
  // Two tweens at once would both write `speedMultiplier`, so the old one goes first.
  SimpleTweener::RemoveTween(tween);
  tween = TweenSpeedMultiplier(kHeadStartMultiplier, kHeadStartFade)->OnCompleted([this] {
    // `tween` now holds the way back down, so a later head start can remove that one as well.
    tween = TweenSpeedMultiplier(1, kHeadStartFade)->Delay(kHeadStartTime);
    tween->OnCompleted([] { GameManager::boostControl()->DeactivateImage(BoostControl::kHeadStart); });
  });
  co_await Seconds(kHeadStartTime + kHeadStartAfterglow);

  isHeadStart = false;
  SetNormalMaterialInstantly();
  GameManager::instance->isPowersActive = false;
}

std::shared_ptr<SimpleTween::Tween> PlayerControl::TweenSpeedMultiplier(float target, float seconds) {
  return SimpleTweener::AddTween<float>([this] { return speedMultiplier; },
                                        [this](float value) { speedMultiplier = value; }, target, seconds);
}

Routine PlayerControl::ApplyPumo() {
  co_await Seconds(kBoostDelay);
  MagnetControl::EnablePumoMagnet(kPumoTime);
  // Nothing here clears the flag again. That is left to `removePumo`.
  GameManager::instance->isPowersActive = true;
}

Routine PlayerControl::ApplyHelmet() {
  co_await Seconds(kBoostDelay);
  // Set even if there is no helmet model: the protection hangs on this flag, not on the object.
  hasGotHelmet = true;
  if (helmet) {
    helmet->SetActive(true);
    HelmetParticle();
  }
  if (hat) hat->SetActive(false);
  GameManager::instance->isPowersActive = true;
  co_await Seconds(kHelmetTime);
  // The same ending as when a hit uses up the helmet.
  HelmetEnd();
}

}  // namespace dravik
