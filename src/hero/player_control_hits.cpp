/*
 * Sorts what the hero touches and carries a hit through to its end. `OnContactEnter` picks a
 * handler by tag or layer, and an obstacle goes on to `ObstacleHit`, which spends the helmet, then
 * hit points, and finally calls `Crash`. `currentHP` is shared with the `RepairHealth` routine,
 * which shows it every frame and stops once he is dead. `Crash` also works out the handicap that
 * `Speed` subtracts in the next run.
 */
#include "core/game_manager.h"
#include "core/gstrings.h"
#include "core/level/level_manager.h"
#include "core/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_emitter.h"
#include "engine/scene/type.h"
#include "engine/storage/prefs.h"
#include "hero/camera/head_shaker.h"
#include "hero/invincible_looks.h"
#include "hero/player_animation_control.h"
#include "hero/player_control.h"
#include "hero/player_health.h"
#include "hero/powers/boost_control.h"
#include "hero/powers/move_to_player.h"
#include "hero/road_info.h"
#include "world/traffic/activators.h"

namespace dravik {
namespace {

constexpr int kRoadBoundsLayer = 18;
// Enough to be alive but not to take a hit: with an armor of 1 the next one leaves 0.05 - 1 =
// -0.95, which is a crash.
constexpr float kRevivedHP = 0.05f;
constexpr float kDeadHP = -1;
/// Each crash before this distance slows the next run by a step, up to a limit.
constexpr float kEarlyCrashDistance = 1000;
constexpr float kWeakSpeedStep = 0.5f;
constexpr float kMostWeakSpeed = 2;

}  // namespace

void PlayerControl::DescribeHits(Type<PlayerControl>& type) {
  using Self = PlayerControl;
  type.Field("particleFx", &Self::particleFx).Required();
  type.Field("helmetParticle", &Self::helmetParticle).Field("collisionParticles", &Self::collisionParticles);
  type.Field("maxHP", &Self::maxHP).Field("armor", &Self::armor);
  type.State("currentHP", &Self::currentHP).State("lastHitId", &Self::lastHitId);
  type.State("isInvincible", &Self::isInvincible).State("isCheating", &Self::isCheating);
  type.State("hasGotHelmet", &Self::hasGotHelmet).State("isTouchingVillain", &Self::isTouchingVillain);
  type.State("crashCount", &Self::crashCount).State("willCountCrash", &Self::willCountCrash);
  type.Property("CrashCount", &Self::CrashCount);
  type.Property("WillCountCrash", &Self::WillCountCrash, &Self::SetWillCountCrash);
  type.Method("Crash", &Self::Crash).Method("HelmetParticle", &Self::HelmetParticle);
  type.Method("HelmetEnd", &Self::HelmetEnd).Method("MakeTouchFalse", &Self::MakeTouchFalse);
  type.Method("SetNormalMaterialInstantly", &Self::SetNormalMaterialInstantly);
}

// The first match wins, so the order matters. Dodge and Activator volumes are tested before the
// root's tag, otherwise one that sits under an Obstacle root would count as a hit. Testing the
// root lets an untagged part of an obstacle count too.
void PlayerControl::OnContactEnter(SceneObject& other) {
  if (!IsRiding()) return;
  const SceneObject& root = other.Root();
  if (other.HasTag("Dodge")) {
    ++GameManager::DodgeCount;
  } else if (other.HasTag("Activator")) {
    if (const auto activator = other.Get<ObstacleActivator>()) activator->Activate();
  } else if (other.HasTag("Obstacle") || root.HasTag("Obstacle") || root.HasTag("EnemyBullet")) {
    TouchObstacle(other);
  } else if (other.Layer() == powerupLayer) {
    TouchPickUp(other);
  } else if (other.Layer() == kRoadBoundsLayer) {
    if (const auto road = other.Get<RoadInfo>()) TakeRoadBounds(*road);
  }
}

void PlayerControl::OnContactExit(SceneObject& other) {
  if (other.Root().HasTag("Enemy")) isTouchingVillain = false;
}

void PlayerControl::TouchObstacle(SceneObject& obstacle) {
  if (isCheating) {
    // Shifts him by his own x with the sign turned, and returns before any hit point is lost.
    Object().Translate({-Object().Position().x, 0, 0});
    return;
  }
  ObstacleHit(obstacle);
}

void PlayerControl::TouchPickUp(SceneObject& pickUp) {
  if (const auto mover = pickUp.Get<MoveToPlayer>()) mover->ComeToPapa();
  // One emitter serves all pick-ups, so it is moved to the spot before it plays.
  particleFx->SetPosition(pickUp.Position());
  coinFxPrt->Play();
}

void PlayerControl::ObstacleHit(SceneObject& obstacle) {
  // Remembering the last object keeps repeated contacts with it from costing more than one hit.
  // Only one is remembered, and an obstacle met while invincible is not recorded.
  if (isInvincible || lastHitId == obstacle) return;
  lastHitId = obstacle;
  GameManager::SetHitObject(obstacle.Root());
  HeadShaker::ObstacleHit();
  // The helmet takes the whole hit: the return comes before the hit points are touched.
  if (hasGotHelmet) {
    HelmetEnd();
    return;
  }

  // With 1 hit point and an armor of 1, the first hit leaves 0 and he crashes. With an armor of 2,
  // the first leaves 0.5 and only the second is fatal.
  currentHP -= 1 / armor;
  if (currentHP <= 0) {
    Crash();
  } else {
    SoundManager::PlaySfx("WAR_FURY_FIRE");
    PlayerAnimationControl::DravikHit();
  }
}

void PlayerControl::Crash() {
  PlayCollisionParticles();
  SoundManager::PlaySfx("Explosion");
  crashed = true;
  steer = 0;
  // The tutorial stops here: `crashed` already halts the world, but he is not marked Dead and the
  // crash is neither counted nor held against his speed.
  if (GStrings::ShowTutorial) return GameManager::OnTutorialGameOver();

  GameManager::OnGameOver();
  // Saving after the game-over call also keeps whatever that call has written to the preferences.
  Prefs::Save();
  playerState = PlayerState::Dead;
  PlayerAnimationControl::Die();
  // A crash that is not to be counted also wipes the count so far.
  crashCount = willCountCrash ? crashCount + 1 : 0;
  UpdateWeakSpeed();
  Log::Info("Final Speed = {}", Speed());
}

void PlayerControl::UpdateWeakSpeed() {
  // Four early crashes in a row take the handicap through 0.5, 1 and 1.5 to 2, where it stays. At
  // a base speed of 7 and a multiplier of 1 that leaves 5. One crash at 1000 or beyond clears it.
  if (GameManager::LevelManager()->TotalDistance() >= kEarlyCrashDistance) {
    weakSpeed = 0;
  } else if (weakSpeed < kMostWeakSpeed) {
    weakSpeed += kWeakSpeedStep;
  }
}

void PlayerControl::PlayCollisionParticles() {
  if (!collisionParticles) return;
  collisionParticles->SetPosition(Object().Position());
  collisionParticles->SetRotation(kNoRotation);
  collisionParticles->Get<ParticleEmitter>()->Play();
}

void PlayerControl::HelmetParticle() {
  if (!helmetParticle) return;
  helmetParticle->SetLocalPosition(kZero);
  helmetParticle->SetLocalRotation(kNoRotation);
  helmetParticle->Get<ParticleEmitter>()->Play();
  // This source is played directly, not through `SoundManager::PlaySfx`, so the sound setting is
  // checked here.
  if (SoundManager::IsSfxOn()) helmetParticle->Get<AudioSource>()->Play();
}

// Reached from a hit and from the timer in `ApplyHelmet`.
void PlayerControl::HelmetEnd() {
  hasGotHelmet = false;
  GameManager::instance->isPowersActive = false;
  GameManager::boostControl()->DeactivateImage(BoostControl::kHelmet);
  if (helmet) helmet->SetActive(false);
  if (hat) hat->SetActive(true);
  PlayCollisionParticles();
}

void PlayerControl::SetNormalMaterialInstantly() {
  isInvincible = false;
  InvincibleLooks::SetNormalMaterial();
}

void PlayerControl::RefillHitPoints() {
  if (GameManager::IsRevived()) {
    currentHP = kRevivedHP;
    PlayerHealth::SetCurrentHP(currentHP);
  } else {
    currentHP = maxHP;
    PlayerHealth::SetMaxHP(maxHP);
  }
  // Replaces a loop still running from before, so that only one writes the hit points.
  Restart(hpenum, RepairHealth());
}

// Hit points do not grow back: this keeps them in range and on show until he is dead.
Routine PlayerControl::RepairHealth() {
  // Both conditions must fail before the loop ends. A revived hero with 0.05 goes on even while
  // still marked Dead, and one with no hit points goes on until he is marked Dead.
  while (currentHP > 0 || playerState != PlayerState::Dead) {
    // A single hit can overshoot: an armor of 0.25 costs 4 points, and 1 - 4 = -3 is shown as -1.
    currentHP = glm::clamp(currentHP, kDeadHP, maxHP);
    PlayerHealth::SetCurrentHP(currentHP);
    co_await NextFrame();
  }
  currentHP = kDeadHP;
  PlayerHealth::SetCurrentHP(currentHP);
}

}  // namespace dravik
