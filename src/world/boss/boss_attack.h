#pragma once

#include "core/prelude.h"

namespace dravik {

class BossObstaclePattern;

/// The patterns from which one attack is drawn.
struct AttackType {
  static void Describe(Type<AttackType>& type);

  std::vector<Ref<BossObstaclePattern>> type;
};

/// An ordinary villain's attacks. Each lays a pattern on the road, which asks for the next when it has been thrown.
class BossAttack final : public Component {
 public:
  static void Describe(Type<BossAttack>& type);

  /// The one enabled last.
  static inline Ref<BossAttack> instance;

  void Attack() { Start(SpawnPattern()); }
  /// Drops the next pick-up with which the hero fights back.
  void GivePowerup();

 private:
  void CheckContent() const override;
  void OnEnabled() override { Start(StartAttack()); }
  Routine StartAttack();
  Routine SpawnPattern();

  Ref<SceneObject> spawnPoint;
  std::vector<AttackType> attackType;
  std::vector<Ref<SceneObject>> powerups;
  int powerUpIndex = 0, index = 0;
};

/// Drops a pick-up every few seconds of a boss fight.
class GrubolBossMissileGift final : public Component {
 public:
  static void Describe(Type<GrubolBossMissileGift>& type);

  void GivePowerup();

 private:
  void OnEnabled() override { Restart(giving, KeepGiving()); }
  Routine KeepGiving();

  std::vector<Ref<SceneObject>> powerups;
  int powerUpIndex = 0;
  RoutineHandle giving;
};

}  // namespace dravik
