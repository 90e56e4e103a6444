#pragma once

#include "world/patterns/obstacle_pattern_manager.h"

namespace dravik {

class Obstacle;

/// A row of slots on the road. As each comes near, the villain throws an obstacle at it.
class BossObstaclePattern final : public Component {
 public:
  static void Describe(Type<BossObstaclePattern>& type);

  /// Without one, the obstacles come from Vexor.
  void SetSpawnPoint(Ref<SceneObject> point) { spawnPoint = point; }

 private:
  void CheckContent() const override;
  void OnEnabled() override { Start(MakeObstacles()); }

  std::vector<Ref<Obstacle>> Slots() const;
  /// Empty while the thrower is not out.
  Ref<SceneObject> Thrower() const;
  Routine MakeObstacles();
  static void Throw(const Obstacle& slot, Vec3 from);

  /// Unless the content lists them, all the slots below the pattern.
  std::vector<Ref<Obstacle>> obstacles;
  Ref<SceneObject> spawnPoint;
};

/// Flies a thrown obstacle after its slot, growing on the way.
class BossObstacleMover final : public Component {
 public:
  static void Describe(Type<BossObstacleMover>& type);

  void MoveToPosition(Ref<SceneObject> targetTransform) { Restart(moveEnum, MoveToAnimation(targetTransform)); }
  void DestroyMe();

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnContactEnter(SceneObject& other) override;
  Routine MoveToAnimation(Ref<SceneObject> slot);

  Vec3 originalScale = kOne;
  RoutineHandle moveEnum;
};

/// Drives a pattern at the hero, on top of the road's own movement.
class BossObstaclePatternMover final : public Component {
 public:
  static void Describe(Type<BossObstaclePatternMover>& type);

 private:
  void OnStarted() override;
  void OnFrame() override;

  float speed = 3;
  float finalSpeed = 0;
};

/// Lends a boss pattern to every third block of its section, from lists that it works through in turn.
class BossObstaclePatternManager final : public ObstaclePatternManager {
 public:
  static void Describe(Type<BossObstaclePatternManager>& type);

  void GeneratePattern(SceneObject& levelTransform, bool withPowerUp) override;
  void CheckContent() const override;

 private:
  SceneObject& Pick() const;

  int difficultyRating = 0;
  int generatedCount = 0;
};

}  // namespace dravik
