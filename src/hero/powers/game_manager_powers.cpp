/*
 * Raises the hero's speed for a while and then ends the power behind it. Each stage starts the
 * next: fade in, stay, fade out, grace time, reset.
 */
#include "core/game_manager.h"
#include "core/tween/tween.h"
#include "engine/scene/type.h"
#include "hero/player_control.h"
#include "hero/powers/powerup.h"
#include "hero/powers/powerup_manager.h"

namespace dravik {
namespace {

/// The hero stays safe this long after his speed is back to normal.
constexpr float kGrace = 3;

}  // namespace

void GameManager::DescribePowers(Type<GameManager>& type) {
  type.Method("CallResetPowerup", &GameManager::CallResetPowerup);
}

void GameManager::CallResetPowerup() {
  player->SetNormalMaterialInstantly();
  isPowersActive = false;
}

// With a fade in of 1 second, a stay of 5 and a fade out of 2, the power ends after 1 + 5 + 2 + 3
// = 11 seconds. The callbacks run after this call has returned, so they capture its arguments by
// value.
void GameManager::SpeedUp(float boostAmount, float fadeInTime, float fadeOutTime, float stayTime,
                          Ref<Powerup> powerupInstance) {
  player->TweenSpeedMultiplier(boostAmount, fadeInTime)->OnCompleted([=, this] {
    player->TweenSpeedMultiplier(1, fadeOutTime)->Delay(stayTime)->OnCompleted([=, this] {
      Start(ResetPowerup(powerupInstance));
    });
  });
}

Routine GameManager::ResetPowerup(Ref<Powerup> powerup) {
  co_await Seconds(kGrace);
  CallResetPowerup();
  PowerupManager::OnPowerupCompleted(*powerup);
}

}  // namespace dravik
