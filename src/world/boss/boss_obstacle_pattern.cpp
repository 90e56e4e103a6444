#include "world/boss/boss_obstacle_pattern.h"

#include "core/game_manager.h"
#include "core/gstrings.h"
#include "engine/scene/type.h"
#include "hero/player_control.h"
#include "world/boss/boss_attack.h"
#include "world/missiles/vexor_attack.h"
#include "world/patterns/obstacle_pattern.h"

namespace dravik {
namespace {

constexpr float kThrowDistance = 25;
constexpr float kThrowPause = 0.25f;
constexpr float kGrowthRate = 0.75f;
constexpr float kFlightRate = 2;
constexpr int kBlocksPerPattern = 3;
constexpr int kBlocksPerList = 4;
constexpr int kMostPicks = 100;

bool IsRunOn() {
  const GAMESTATE state = GameManager::GameState();
  return GameManager::IsInPlay() || state == GAMESTATE::AboutToPlay || state == GAMESTATE::Paused;
}

}  // namespace

void BossObstaclePattern::Describe(Type<BossObstaclePattern>& type) {
  type.Field("obstacles", &BossObstaclePattern::obstacles).Method("SetSpawnPoint", &BossObstaclePattern::SetSpawnPoint);
}

void BossObstaclePattern::CheckContent() const {
  for (const Ref<Obstacle>& slot : Slots()) {
    if (slot->Object().Name() != slot->obstacle->Name() || !slot->obstacle->Get<BossObstacleMover>()) {
      throw BadContent(slot->Object().Name() + " must be named like its template, which needs a BossObstacleMover");
    }
  }
}

std::vector<Ref<Obstacle>> BossObstaclePattern::Slots() const {
  return obstacles.empty() ? Object().GetAllInChildren<Obstacle>() : obstacles;
}

Ref<SceneObject> BossObstaclePattern::Thrower() const {
  const Ref<SceneObject> point =
      spawnPoint || !VexorAttack::instance ? spawnPoint : VexorAttack::instance->patternSpawnPoint;
  return point && point->IsActiveInScene() && GameManager::IsInBossFight() ? point : nullptr;
}

Routine BossObstaclePattern::MakeObstacles() {
  const std::vector<Ref<Obstacle>> slots = Slots();
  for (const Ref<Obstacle>& slot : slots) {
    // A pause only holds the attack: ending it would end all that were to follow.
    while (slot->Object().Position().z > kThrowDistance || GameManager::GameState() == GAMESTATE::Paused) {
      co_await NextFrame();
    }
    if (!Thrower()) co_return;
    Throw(*slot, Thrower()->Position());
    co_await Seconds(kThrowPause);
  }
  if (!Thrower() || !BossAttack::instance) co_return;
  BossAttack::instance->Attack();
  BossAttack::instance->GivePowerup();
}

void BossObstaclePattern::Throw(const Obstacle& slot, Vec3 from) {
  const Ref<SceneObject> thrown = GameManager::GetObject(slot.obstacle, GameManager::ObjectType::OBSTACLE);
  if (!thrown) return;
  thrown->SetName(slot.Object().Name());
  thrown->SetPosition(from);
  thrown->SetParent(nullptr);
  thrown->SetLocalScale(kOne);
  thrown->Get<BossObstacleMover>()->MoveToPosition(slot.Object());
}

void BossObstacleMover::Describe(Type<BossObstacleMover>& type) {
  type.Method("MoveToPosition", &BossObstacleMover::MoveToPosition).Method("DestroyMe", &BossObstacleMover::DestroyMe);
}

void BossObstacleMover::OnCreated() {
  originalScale = Object().LocalScale();
  Object().SetLocalScale(kOne / 2.f);
}

void BossObstacleMover::OnEnabled() { ListenWhileEnabled(GameManager::OnGameOut, &BossObstacleMover::DestroyMe); }

void BossObstacleMover::OnContactEnter(SceneObject& other) {
  if (IsHero(other)) DestroyMe();
}

Routine BossObstacleMover::MoveToAnimation(Ref<SceneObject> slot) {
  while (slot && slot->IsActiveInScene() && IsRunOn()) {
    Object().SetLocalScale(Lerp(Object().LocalScale(), originalScale, Time::Delta() * kGrowthRate));
    Object().SetPosition(Lerp(Object().Position(), slot->Position(), Time::Delta() * kFlightRate));
    co_await NextFrame();
  }
  DestroyMe();
}

void BossObstacleMover::DestroyMe() { GameManager::ResetObject(Object(), GameManager::ObjectType::OBSTACLE); }

void BossObstaclePatternMover::Describe(Type<BossObstaclePatternMover>& type) {
  type.Field("speed", &BossObstaclePatternMover::speed);
}

void BossObstaclePatternMover::OnStarted() { finalSpeed = -speed - GameManager::Player()->Speed(); }

void BossObstaclePatternMover::OnFrame() {
  // The step is taken in the pattern's own space, so it comes at the hero whichever way round it stands.
  Object().Translate(Object().Rotation() * Object().Forward() * (finalSpeed * Time::Delta()));
}

void BossObstaclePatternManager::Describe(Type<BossObstaclePatternManager>& type) {
  type.Base<ObstaclePatternManager>()
      .State("difficultyRating", &BossObstaclePatternManager::difficultyRating)
      .State("generatedCount", &BossObstaclePatternManager::generatedCount);
}

void BossObstaclePatternManager::CheckContent() const {
  const auto isEmpty = [](const DifficultyPattern& list) { return list.patterns.empty(); };
  if (difficultyPatterns.empty() || std::any_of(difficultyPatterns.begin(), difficultyPatterns.end(), isEmpty)) {
    throw BadContent("every list needs a pattern");
  }
}

void BossObstaclePatternManager::GeneratePattern(SceneObject& levelTransform, bool /*withPowerUp*/) {
  // What the block was lent on its last trip would be thrown again, on top of the new pattern.
  for (const Ref<BossObstaclePattern>& old : levelTransform.GetAllInChildren<BossObstaclePattern>()) {
    old->Object().SetParent(GameManager::instance->Difficultys);
  }
  if (generatedCount % kBlocksPerPattern == 0) {
    SceneObject& pattern = Pick();
    pattern.SetLocalPosition(kZero);
    pattern.SetLocalRotation(kNoRotation);
    pattern.SetParent(levelTransform, Keep::Local);
  }
  if (++generatedCount % kBlocksPerList == 0 && ++difficultyRating >= std::ssize(difficultyPatterns) - 1) {
    difficultyRating = 0;
  }
}

SceneObject& BossObstaclePatternManager::Pick() const {
  const Patterns& list = ListOf(difficultyRating);
  for (int picks = 1;; ++picks) {
    if (picks == kMostPicks) Log::Error("Escaped infinite loop obstacle pattern at {}", Object().Name());
    SceneObject& pattern = *list[Random::Index(list.size())];
    if (!pattern.IsActiveInScene() || picks == kMostPicks) return pattern;
  }
}

}  // namespace dravik
