#include "world/boss/boss_attack.h"

#include "core/game_manager.h"
#include "core/level/level_manager.h"
#include "engine/scene/type.h"
#include "world/boss/boss_obstacle_pattern.h"
#include "world/patterns/obstacle_pattern.h"

namespace dravik {
namespace {

constexpr float kFirstAttackDelay = 2;
constexpr Vec3 kPatternPlace{0, 0, 30};
constexpr float kDropHalfWidth = 1.5f;
constexpr float kDropDepth = 10;

/// Puts a pooled pick-up somewhere across the newest block. Empty when none is idle.
Ref<SceneObject> Drop(Ref<SceneObject> original) {
  const Ref<SceneObject> pickUp = GameManager::GetObject(original, GameManager::ObjectType::POWERUP);
  if (!pickUp) return {};
  const Ref<SceneObject> block = GameManager::LevelManager()->lastBlock;
  pickUp->SetPosition({Random::Range(-kDropHalfWidth, kDropHalfWidth), 0, block->Position().z + kDropDepth});
  pickUp->SetParent(block);
  pickUp->SetLocalScale(kOne);
  return pickUp;
}

/// A pattern stands at the far end of its block and goes with it, so its slots reach back toward the hero.
void CheckSlots(SceneObject& pattern) {
  for (const Ref<Obstacle>& slot : pattern.GetAllInChildren<Obstacle>()) {
    if (slot->Object().LocalPosition().z > 0) {
      throw BadContent(fmt::format("the slots of {} must lie at z 0 or less, to be passed in time", pattern.Name()));
    }
  }
}

template <class List>
void Advance(int& index, const List& list) {
  index = (index + 1) % static_cast<int>(list.size());
}

}  // namespace

void AttackType::Describe(Type<AttackType>& type) { type.Field("type", &AttackType::type); }

void BossAttack::Describe(Type<BossAttack>& type) {
  type.Field("spawnPoint", &BossAttack::spawnPoint).Required();
  type.Field("attackType", &BossAttack::attackType)
      .Field("powerups", &BossAttack::powerups)
      .State("index", &BossAttack::index)
      .State("powerUpIndex", &BossAttack::powerUpIndex)
      .Method("Attack", &BossAttack::Attack)
      .Method("GivePowerup", &BossAttack::GivePowerup);
}

void BossAttack::CheckContent() const {
  const auto isEmpty = [](const AttackType& attack) { return attack.type.empty(); };
  if (powerups.empty() || attackType.empty() || std::any_of(attackType.begin(), attackType.end(), isEmpty)) {
    throw BadContent("a villain needs power-ups to drop, and attacks with at least one pattern each");
  }
  for (const AttackType& attack : attackType) {
    for (const Ref<BossObstaclePattern>& pattern : attack.type) CheckSlots(pattern->Object());
  }
}

Routine BossAttack::StartAttack() {
  instance = this;
  index = 0;
  co_await Seconds(kFirstAttackDelay);
  Attack();
}

Routine BossAttack::SpawnPattern() {
  while (GameManager::GameState() != GAMESTATE::Boss) co_await NextFrame();
  co_await Seconds(Random::Range(1.f, 3.f));
  const auto& patterns = attackType[index].type;
  const Ref<SceneObject> block = GameManager::LevelManager()->lastBlock;
  const SceneObject& original = patterns[Random::Index(patterns.size())]->Object();
  SceneObject& pattern = original.Copy(block->ToWorld(kPatternPlace), kNoRotation, block);
  pattern.SetName(LevelManager::kGoesWithBlock);
  pattern.Get<BossObstaclePattern>()->SetSpawnPoint(spawnPoint);
  Advance(index, attackType);
}

void BossAttack::GivePowerup() {
  if (Drop(powerups[powerUpIndex])) Advance(powerUpIndex, powerups);
}

void GrubolBossMissileGift::Describe(Type<GrubolBossMissileGift>& type) {
  type.Field("powerups", &GrubolBossMissileGift::powerups).Method("GivePowerup", &GrubolBossMissileGift::GivePowerup);
}

Routine GrubolBossMissileGift::KeepGiving() {
  for (;;) {
    co_await Seconds(Random::Range(5.f, 10.f));
    if (GameManager::GameState() == GAMESTATE::Boss) GivePowerup();
  }
}

void GrubolBossMissileGift::GivePowerup() {
  if (powerups.empty()) return;
  if (const Ref<SceneObject> pickUp = Drop(powerups[powerUpIndex])) pickUp->SetRotation(kNoRotation);
  Advance(powerUpIndex, powerups);
}

}  // namespace dravik
