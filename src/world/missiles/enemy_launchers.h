#pragma once

#include "world/missiles/missile_base.h"

// The villains' launchers. Villains are pooled, so each begins anew whenever it is enabled.
namespace dravik {

/// Fires straight ahead during a boss fight, if it likes after turning to its target.
class FastStraight final : public MissileBase {
 public:
  static void Describe(Type<FastStraight>& type);

 private:
  void OnEnabled() override { Restart(firing, Fire()); }
  void OnFrame() override { MoveMissile(); }
  Routine Fire();

  bool willTarget = false;
  RoutineHandle firing;
};

/// Fires during a boss fight; its missile never takes its eyes off the target.
class FullHoming final : public MissileBase {
 private:
  void OnEnabled() override { Restart(firing, Fire()); }
  void OnFrame() override;
  Routine Fire();

  Ref<SceneObject> target;
  RoutineHandle firing;
};

/// Fires in every state; its missile wavers between the target and the line of the road.
class SlightlyHoming final : public MissileBase {
 private:
  void OnEnabled() override { Restart(firing, Fire()); }
  void OnFrame() override;
  Routine Fire();

  Ref<SceneObject> target;
  RoutineHandle firing;
};

}  // namespace dravik
