#pragma once

#include "core/prelude.h"

namespace dravik {

class CoinSection;
class EnemyCarEngine;

/// A slot of a pattern: the place for a pooled copy of a template.
class Obstacle final : public Component {
 public:
  static void Describe(Type<Obstacle>& type);

  Ref<SceneObject> obstacle;
};

/// An arrangement of obstacle slots and coin sections. It rests under an inactive root and is lent to one road block at
/// a time, where it fills its slots from the obstacle pool.
class ObstaclePattern final : public Component {
 public:
  static void Describe(Type<ObstaclePattern>& type);

  /// Fills the slots a frame later: as many as the hero's class allows, or with `generateAll` every one.
  void StartNow(bool generateAll);
  /// Hands back its static obstacles, with the flag its moving ones too, and its coins, and goes back to rest.
  void ResetPattern(bool destroyDynamicObstacles);
  void StartmovingEnemies();

  void CheckContent() const override;

 private:
  void OnCreated() override;

  Routine Starts(bool generateAll);
  void Fill(SceneObject& slot, EnemyCarEngine& enemy);
  void ForgetThoseHandedBack();

  /// Unless the content lists them, all the slots below the pattern.
  std::vector<Ref<Obstacle>> obstacles;
  std::vector<Ref<EnemyCarEngine>> enemies;
};

}  // namespace dravik
