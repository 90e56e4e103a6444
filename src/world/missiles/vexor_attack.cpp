/*
 * A single endless loop fetches a missile from the pool, holds it at the spawner for the wind-up,
 * then aims it once at the hero and hands it to a second routine, which flies it straight on. In a
 * boss fight the first throw comes about 3 + 1 + 0.4 = 4.4 s after enabling, the later ones 1.4 s
 * apart.
 */
#include "world/missiles/vexor_attack.h"

#include "core/game_manager.h"
#include "engine/scene/type.h"
#include "hero/player_control.h"
#include "world/missiles/missile_base.h"
#include "world/villains/enemy_ai.h"

namespace dravik {
namespace {

constexpr float kFirstDelay = 3;
constexpr float kRest = 1;
constexpr float kWindUp = 0.4f;

}  // namespace

void VexorAttack::Describe(Type<VexorAttack>& type) {
  type.Field("spawner", &VexorAttack::spawner).Required();
  type.Field("missile", &VexorAttack::missile).Required();
  type.Field("patternSpawnPoint", &VexorAttack::patternSpawnPoint).Field("missileSpeed", &VexorAttack::missileSpeed);
  type.Method("AttackDelay", &VexorAttack::AttackDelay).Method("GoTowardsPlayer", &VexorAttack::GoTowardsPlayer);
}

void VexorAttack::OnEnabled() {
  instance = this;
  Restart(attackEnum, AttackDelay());
}

// Only a missile still in the hand goes back here; one already thrown is no longer in `held`.
void VexorAttack::OnDisabled() { GameManager::ResetObject(std::exchange(held, {}), GameManager::ObjectType::POWERUP); }

Routine VexorAttack::AttackDelay() {
  co_await Seconds(kFirstDelay);
  for (;;) {
    if (GameManager::GameState() != GAMESTATE::Boss) co_await NextFrame();
    co_await Seconds(kRest);
    held = GameManager::GetObject(missile, GameManager::ObjectType::POWERUP);
    if (!held) continue;
    // The pool may hand out the very object thrown last, and its flight routine, which runs while
    // the object is active, would then carry it out of the hand.
    Stop(shootEnum);
    held->SetParent(spawner);
    held->SetLocalPosition(kZero);
    EnemyAI::instance->PlayAttackAnimation();
    co_await Seconds(kWindUp);

    const Ref<SceneObject> thrown = std::exchange(held, {});
    thrown->LookAt(GameManager::Player()->Object().Position());
    thrown->SetParent(nullptr);
    PlayLaunchSound(*thrown);
    Restart(shootEnum, GoTowardsPlayer(thrown));
  }
}

Routine VexorAttack::GoTowardsPlayer(Ref<SceneObject> thisMissile) {
  while (thisMissile && thisMissile->IsActiveInScene()) {
    thisMissile->Translate(thisMissile->Forward() * (missileSpeed * Time::Delta()));
    co_await NextFrame();
  }
}

}  // namespace dravik
