#pragma once

#include "core/prelude.h"

namespace dravik {

/// Vexor conjures one missile after another in his hand and hurls it at the hero.
class VexorAttack final : public Component {
 public:
  static void Describe(Type<VexorAttack>& type);

  /// The one enabled last.
  static inline Ref<VexorAttack> instance;

  Routine AttackDelay();
  Routine GoTowardsPlayer(Ref<SceneObject> thisMissile);

  /// Where the boss patterns of his arena throw their obstacles from.
  Ref<SceneObject> patternSpawnPoint;

 private:
  void OnEnabled() override;
  void OnDisabled() override;

  Ref<SceneObject> spawner, missile, held;
  float missileSpeed = 6;
  RoutineHandle attackEnum, shootEnum;
};

}  // namespace dravik
