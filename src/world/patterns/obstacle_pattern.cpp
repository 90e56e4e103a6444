/*
 * Fills the slots of a pattern with pooled obstacles and takes them back. StartNow shuffles the
 * slots and fills them up to a limit, marking each obstacle as lent to this pattern; ResetPattern
 * returns those still lent. Since obstacles also leave on their own, the list of enemies is swept
 * of lost ones before it is walked.
 */
#include "world/patterns/obstacle_pattern.h"

#include "core/game_manager.h"
#include "core/level/level_manager.h"
#include "engine/scene/type.h"
#include "world/coins/coin_section.h"
#include "world/traffic/gorilla.h"

namespace dravik {
namespace {

/// Slots of this name are always filled, and do not count toward the limit.
constexpr std::string_view kAlwaysFilled = "Vlc";
/// A run that starts further down the list of sections gets one more obstacle in each pattern.
constexpr int kLastEasyStart = 4;
/// Below this frame rate there is only one gorilla on the road at a time.
constexpr float kFrameRateForMoreGorillas = 40;

// With playerID 2, a start at theme index 4 gives 3 slots and one at index 5 gives 4.
int OrdinarySlotLimit() {
  const bool lateStart = GameManager::LevelManager()->StartThemeIndex() > kLastEasyStart;
  return GameManager::instance->playerID + 1 + (lateStart ? 1 : 0);
}

bool IsHeldBack(const SceneObject& copy) {
  return copy.Get<GorillaEngine>() && GameManager::deviceFPS < kFrameRateForMoreGorillas &&
         GorillaEngine::gorillaCount > 0;
}

void Shuffle(std::vector<Ref<Obstacle>>& slots) {
  for (std::size_t left = slots.size(); left > 1; --left) std::swap(slots[left - 1], slots[Random::Index(left)]);
}

}  // namespace

void Obstacle::Describe(Type<Obstacle>& type) {
  type.Field("obstacle", &Obstacle::obstacle).Required().Shorthand("obstacle");
}

void ObstaclePattern::Describe(Type<ObstaclePattern>& type) {
  type.Field("obstacles", &ObstaclePattern::obstacles)
      .State("enemies", &ObstaclePattern::enemies)
      .Method("StartNow", &ObstaclePattern::StartNow)
      .Method("ResetPattern", &ObstaclePattern::ResetPattern)
      .Method("StartmovingEnemies", &ObstaclePattern::StartmovingEnemies);
}

void ObstaclePattern::CheckContent() const {
  // Starts uses the engine of a copy without testing for it, so a template lacking one has to be
  // caught here.
  for (const Ref<Obstacle>& slot : Object().GetAllInChildren<Obstacle>()) {
    if (!slot->obstacle->Get<EnemyCarEngine>()) {
      throw BadContent(fmt::format("the obstacle {} has no EnemyCarEngine", slot->obstacle->Name()));
    }
  }
}

void ObstaclePattern::OnCreated() {
  if (obstacles.empty()) obstacles = Object().GetAllInChildren<Obstacle>();
}

void ObstaclePattern::StartNow(bool generateAll) { Start(Starts(generateAll)); }

Routine ObstaclePattern::Starts(bool generateAll) {
  co_await NextFrame();
  ForgetThoseHandedBack();
  // With fewer places than slots, the order decides which stay empty, so the choice varies from
  // one use to the next.
  Shuffle(obstacles);

  int room = OrdinarySlotLimit();
  for (const Ref<Obstacle>& obstacle : obstacles) {
    SceneObject& slot = obstacle->Object();
    if (const Vec3 at = slot.LocalPosition(); at.y < 0) slot.SetLocalPosition({at.x, 0, at.z});

    const Ref<SceneObject> copy = GameManager::GetObject(obstacle->obstacle, GameManager::ObjectType::OBSTACLE);
    if (!copy) continue;
    // Slots of the special name leave `room` untouched. With a limit of 2 the others see 2, then
    // 1, then 0, and the third is skipped. A gorilla held back below has used its place; a slot
    // the pool could not serve has not.
    if (slot.Name() != kAlwaysFilled && room-- <= 0 && !generateAll) continue;
    if (!IsHeldBack(*copy)) Fill(slot, *copy->Get<EnemyCarEngine>());
  }
}

void ObstaclePattern::Fill(SceneObject& slot, EnemyCarEngine& enemy) {
  SceneObject& copy = enemy.Object();
  copy.SetPosition(slot.Position());
  if (enemy.IsStatic()) {
    copy.SetParent(slot);
    copy.SetLocalPosition(kZero);
  } else {
    copy.SetParent(nullptr);
  }
  // Must come before StartmovingEnemies, which first drops from the list whatever is not lent to
  // this pattern.
  enemy.LendTo(*this);
  enemies.emplace_back(enemy);
  StartmovingEnemies();
}

void ObstaclePattern::StartmovingEnemies() {
  ForgetThoseHandedBack();
  for (const Ref<EnemyCarEngine>& enemy : enemies) enemy->StartMoving();
}

void ObstaclePattern::ResetPattern(bool destroyDynamicObstacles) {
  ForgetThoseHandedBack();
  for (const Ref<EnemyCarEngine>& enemy : enemies) {
    if (destroyDynamicObstacles || enemy->IsStatic()) enemy->FakeDestroy();
  }
  ForgetThoseHandedBack();
  CoinSection::ResetAllBelow(Object());
  // ObstaclePatternManager takes a pattern that is active in the scene as lent, so going back
  // below the inactive root is what frees it.
  Object().SetParent(GameManager::instance->Difficultys);
}

/// An obstacle also returns to the pool by itself, and another pattern may have it by now.
void ObstaclePattern::ForgetThoseHandedBack() {
  std::erase_if(enemies, [this](const Ref<EnemyCarEngine>& enemy) { return !enemy || !enemy->IsLentTo(*this); });
}

}  // namespace dravik
