#pragma once

#include "core/prelude.h"

namespace dravik {

/// A pooled missile of the hero's that closes in on its target, and goes back to the pool when that is gone.
class HomingMissile : public Component {
 public:
  static void Describe(Type<HomingMissile>& type);

  void CheckContent() const override;

 protected:
  /// Aims at `aimOffset` from the target's origin.
  void FlyAt(Ref<SceneObject> target, Vec3 aimOffset);

 private:
  Routine Fly(Ref<SceneObject> target, Vec3 aimOffset);

  float speed = 3;
  RoutineHandle moveEnum;
};

/// Homes in on the boss.
class PavoHomingMissile final : public HomingMissile {
 public:
  static void Describe(Type<PavoHomingMissile>& type);

  void Shoot();
};

class MissileHomingGorilla final : public HomingMissile {
 public:
  static void Describe(Type<MissileHomingGorilla>& type);

  void StartShooting(Ref<SceneObject> target);
};

}  // namespace dravik
