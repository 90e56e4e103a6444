/*
 * Runs two timed changes of the hero's speed multiplier, each as a chain of two tweens: one to the
 * new speed and, after a wait, one back to 1. The tween member is replaced when the second begins,
 * so Cancel can remove whichever is current. SpeedBoost also changes the hero's looks and
 * collider, and both its normal end and its cancellation pass through EndDash.
 */
#include "hero/powers/speed_powers.h"

#include "core/game_manager.h"
#include "engine/particles/particle_emitter.h"
#include "engine/scene/type.h"
#include "hero/invincible_looks.h"
#include "hero/player_control.h"
#include "hero/thruster_control.h"

namespace dravik {
namespace {

/// The dash stays safe this long after the speed is back to normal.
constexpr float kDashGrace = 1;

void EndDash() {
  PlayerControl& hero = *GameManager::Player();
  hero.DisableSpeedBoostCollider();
  for (const auto& thruster : hero.Object().GetAllInChildren<ThrusterControl>()) thruster->ChangeToBlue();
  GameManager::instance->CallResetPowerup();
}

}  // namespace

void SpeedBoost::Describe(Type<SpeedBoost>& type) {
  type.Base<ExclusivePowerup>()
      .Field("boostAmount", &SpeedBoost::boostAmount)
      .Field("boostTime", &SpeedBoost::boostTime)
      .Field("fadeOutTime", &SpeedBoost::fadeOutTime)
      .Method("ResetPowerup", &SpeedBoost::ResetPowerup);
}

void SpeedBoost::ApplyPowerup() {
  GameManager& game = *GameManager::instance;
  // A dash refused here returns before it is counted, announced or credited.
  if (GameManager::GameState() == GAMESTATE::Boss || game.isPowersActive) return;
  ++game.CollectedBoost;
  Announce(creditBonus, boostTime, fadeInTime);

  PlayerControl& hero = *GameManager::Player();
  hero.isInvincible = true;
  for (const auto& thruster : hero.Object().GetAllInChildren<ThrusterControl>()) thruster->ChangeToRed();
  InvincibleLooks::SetInvincibleMaterial();
  hero.EnableSpeedBoostController();

  tween = hero.TweenSpeedMultiplier(boostAmount, fadeInTime);
  // With the defaults the speed rises to 1.5 in 0.5 s, holds for 2 s and falls back in 1 s;
  // ResetPowerup follows 1 s later, 4.5 s after the start.
  tween->OnCompleted([this] {
    tween = GameManager::Player()->TweenSpeedMultiplier(1, fadeOutTime);
    tween->Delay(boostTime)->OnCompleted([this] { Schedule("ResetPowerup", kDashGrace); });
  });
  MarkApplied();
}

void SpeedBoost::ResetPowerup() {
  Complete();
  EndDash();
}

void SpeedBoost::Cancel() {
  if (!tween) return;
  // Emptying the member makes a repeated Cancel return at once. The multiplier is then set
  // directly, because the removed tween can no longer bring it back to 1.
  SimpleTweener::RemoveTween(std::exchange(tween, {}));
  GameManager::Player()->SetSpeedMultiplier(1);
  EndDash();
}

void SlowMotion::Describe(Type<SlowMotion>& type) {
  type.Base<Powerup>()
      .Field("speedFactor", &SlowMotion::speedFactor)
      .Field("duration", &SlowMotion::duration)
      .Field("fadeTime", &SlowMotion::fadeTime)
      .Field("creditBonus", &SlowMotion::creditBonus)
      .Field("fx", &SlowMotion::fx);
}

void SlowMotion::ApplyPowerup() {
  AnnounceWithBonus(creditBonus, duration, fadeTime);
  if (fx) fx->Play();
  tween = GameManager::Player()->TweenSpeedMultiplier(speedFactor, fadeTime);
  // With the defaults it takes 0.4 s to slow down, 2 s of holding and 0.4 s to recover, so
  // Complete runs after 2.8 s.
  tween->OnCompleted([this] {
    tween = GameManager::Player()->TweenSpeedMultiplier(1, fadeTime);
    tween->Delay(duration)->OnCompleted([this] { Complete(); });
  });
}

void SlowMotion::Cancel() {
  if (!tween) return;
  if (fx) fx->Stop();
  SimpleTweener::RemoveTween(std::exchange(tween, {}));
  GameManager::Player()->SetSpeedMultiplier(1);
}

}  // namespace dravik
