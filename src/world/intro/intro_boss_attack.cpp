/*
 * Attack lays one boss pattern on the road: it takes the attack types in turn, draws one of the
 * patterns of that type at random, fetches it from the obstacle pool and hangs it on the level's
 * last block. It does nothing outside the AboutToPlay and Playing states.
 */
#include "world/intro/intro_boss_attack.h"

#include "core/game_manager.h"
#include "core/level/level_manager.h"
#include "engine/scene/type.h"
#include "world/boss/boss_obstacle_pattern.h"

namespace dravik {
namespace {

constexpr Vec3 kAttackPosition{0, 0, 50};

}  // namespace

void IntroAttackType::Describe(Type<IntroAttackType>& type) { type.Field("type", &IntroAttackType::type); }

void IntroBossAttack::Describe(Type<IntroBossAttack>& type) {
  type.Field("spawnPoint", &IntroBossAttack::spawnPoint)
      .Field("attackType", &IntroBossAttack::attackType)
      .State("index", &IntroBossAttack::index)
      .Method("Attack", &IntroBossAttack::Attack);
}

void IntroBossAttack::Attack() {
  const GAMESTATE state = GameManager::GameState();
  if ((state != GAMESTATE::AboutToPlay && state != GAMESTATE::Playing) || attackType.empty()) return;

  const auto& patterns = attackType[index % attackType.size()].type;
  // The turn passes before the checks below, so a type without patterns, or a pool that gives
  // nothing, uses it up: three types run 0, 1, 2, 0.
  index = (index + 1) % static_cast<int>(attackType.size());
  if (patterns.empty()) return;
  const Ref<SceneObject> pattern =
      GameManager::GetObject(patterns[Random::Index(patterns.size())], GameManager::ObjectType::OBSTACLE);
  if (!pattern) return;

  pattern->SetPosition(kAttackPosition);
  pattern->SetParent(GameManager::LevelManager()->lastBlock);
  pattern->Get<BossObstaclePattern>()->SetSpawnPoint(spawnPoint);
}

}  // namespace dravik
