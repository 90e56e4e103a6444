#pragma once

#include "hero/powers/powerup.h"

namespace dravik {

/// Which of the launcher's missiles a pick-up fires.
enum class MissileType { TYPE1, TYPE2, TYPE3 };

/// Fires a homing missile at the boss. Its pick-up lies on the road only during the fight.
class MissilePowerup final : public Powerup {
 public:
  static void Describe(Type<MissilePowerup>& type);

  void ApplyPowerup() override;
  void Cancel() override { ReturnPickup(); }

 private:
  void OnEnabled() override;
  void OnFrame() override;

  MissileType missileType = MissileType::TYPE1;
};

/// The power in a gorilla's stone: a homing missile at that gorilla.
class GorillaMissilePowerup final : public Powerup {
 public:
  static void Describe(Type<GorillaMissilePowerup>& type);

  void ApplyPowerup() override;

  Ref<SceneObject> target;

 private:
  MissileType missileType = MissileType::TYPE1;
};

}  // namespace dravik
