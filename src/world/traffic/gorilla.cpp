/*
 * Adds the gorilla's own rules to the common obstacle: who beats whom on contact, a count of
 * gorillas on the road, and a stone laid in front of it. StartMoving adds it to the count, and a
 * knock or disabling takes it off. When enabled during play, GorillaControl moves the stone out to
 * the gorilla's parent and places it nearer the hero; FakeDestroy has it fetched back. The shock
 * wave starts from an animation event, which GorillaAnimationEvents passes up to the control above
 * it.
 */
#include "world/traffic/gorilla.h"

#include "core/game_manager.h"
#include "core/gstrings.h"
#include "core/sound_manager.h"
#include "engine/audio/audio_clip.h"
#include "engine/particles/particle_emitter.h"
#include "engine/scene/type.h"
#include "engine/storage/prefs.h"
#include "hero/player_control.h"
#include "hero/weapons/homing_missiles.h"
#include "hero/weapons/missile_powerups.h"

namespace dravik {
namespace {

constexpr float kStoneSpread = 1.4f;
/// The hero meets the stone this many seconds before the gorilla.
constexpr float kLeastLead = 2;
constexpr float kMostLead = 3;

void CountSmashByHero() {
  // The two stored gorilla counts rise only if the hero is invincible or has the helmet, whereas
  // the count of big enemies rises either way.
  if (GameManager::Player()->isInvincible || GameManager::Player()->hasGotHelmet) {
    Prefs::AddInt(GStrings::TotalGorillaCount);
    Prefs::AddInt(GStrings::ThisRaceGorillaCount);
  }
  GameManager::SetBigEnemiesKilledCount(SaturatingAdd(GameManager::BigEnemiesKilledCount(), 1));
}

}  // namespace

void GorillaEngine::Describe(Type<GorillaEngine>& type) {
  type.Base<EnemyCarEngine>().Field("hitFX", &GorillaEngine::hitFX).State("gorillaCount", &gorillaCount);
}

void GorillaEngine::StartMoving() {
  EnemyCarEngine::StartMoving();
  SetCounted(true);
}

void GorillaEngine::DestroyMe() {
  SoundManager::PlayPowerUpFx(hitFX);
  EnemyCarEngine::DestroyMe();
  // It leaves the count at the moment of the knock, without waiting for the flight to end.
  SetCounted(false);
}

void GorillaEngine::FakeDestroy() {
  EnemyCarEngine::FakeDestroy();
  Get<GorillaControl>()->ResetStone();
}

void GorillaEngine::OnDisabled() {
  EnemyCarEngine::OnDisabled();
  SetCounted(false);
  lastHit = nullptr;
}

void GorillaEngine::SetCounted(bool value) {
  // Only a change of state touches the total, so a knock followed by disabling subtracts one, not
  // two.
  if (std::exchange(counted, value) != value) gorillaCount += value ? 1 : -1;
}

void GorillaEngine::OnContactEnter(SceneObject& other) {
  SceneObject& root = other.Root();
  // Several contacts in a row with the same root act once. Disabling clears the memory, so a
  // reused gorilla reacts to that root again.
  if (std::exchange(lastHit, root) == root) return;

  if (root.HasTag(GStrings::Obstacle)) {
    // Traffic is knocked away and the gorilla stays; an object tagged as an obstacle fells it only
    // if it carries the homing missile component.
    if (const auto traffic = root.Get<EnemyCarEngine>()) return traffic->DestroyMe();
    if (other.Get<MissileHomingGorilla>()) DestroyMe();
  } else if (root.HasTag(GStrings::Player)) {
    CountSmashByHero();
    DestroyMe();
  } else if (root.HasTag(GStrings::Enemy) || root.HasTag(GStrings::Bullet)) {
    DestroyMe();
  }
}

void GorillaControl::Describe(Type<GorillaControl>& type) {
  type.Field("gorillaTransform", &GorillaControl::gorillaTransform).Required();
  type.Field("fistTransform", &GorillaControl::fistTransform).Required();
  type.Field("stone", &GorillaControl::stone).Required();
  type.Field("shockWave", &GorillaControl::shockWave)
      .Method("MakeShockWave", &GorillaControl::MakeShockWave)
      .Method("ResetStone", &GorillaControl::ResetStone);
}

void GorillaControl::OnEnabled() {
  if (GameManager::GameState() == GAMESTATE::Playing) Restart(stoneSetupEnum, SetUpStone());
}

Routine GorillaControl::SetUpStone() {
  co_await NextFrame();
  stone->SetParent(Object().Parent());
  co_await NextFrame();
  stone->GetInChildren<GorillaMissilePowerup>()->target = gorillaTransform;
  co_await NextFrame();
  const float x = Random::Range(-kStoneSpread, kStoneSpread);
  // Seconds times speed gives a distance: at speed 20 the stone lies 40 to 60 units closer to the
  // hero than the gorilla.
  const float lead = Random::Range(kLeastLead, kMostLead) * GameManager::Player()->Speed();
  stone->SetLocalScale(kOne);
  stone->SetPosition({x, 0, Object().Position().z - lead});
  stone->SetRotation(kNoRotation);
}

void GorillaControl::ResetStone() {
  // The stone's rest position is recorded on creation, so there is nothing valid to restore before
  // that.
  if (!IsCreated()) return;
  stone->SetParent(Object());
  stone->SetLocalPosition(stoneAtRest);
}

void GorillaControl::MakeShockWave() {
  const Ref<SceneObject> wave = GameManager::GetObject(shockWave, GameManager::ObjectType::POWERUP);
  if (!wave) return;
  // As a child of the gorilla the wave travels with it, though it starts at the fist's world
  // position.
  wave->SetParent(gorillaTransform);
  wave->SetPosition(fistTransform->Position());
  wave->SetRotation(kNoRotation);
  wave->GetInChildren<ParticleEmitter>()->Play();
}

void GorillaAnimationEvents::Describe(Type<GorillaAnimationEvents>& type) {
  type.Method("SmashImpact", &GorillaAnimationEvents::SmashImpact);
}

void GorillaAnimationEvents::SmashImpact() { Object().GetInParents<GorillaControl>()->MakeShockWave(); }

}  // namespace dravik
