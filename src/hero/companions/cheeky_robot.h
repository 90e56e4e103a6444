/*
 * Pairs a pick-up that sets out a pooled robot with the component that runs the robot's stay. The
 * present robot is kept in a static reference, through which the pick-up can send it away without
 * holding on to it.
 */
#pragma once

#include "hero/companions/companion.h"
#include "hero/powers/powerup.h"

namespace dravik {

/// Brings the cheeky robot.
class CheekyRobotPower final : public ExclusivePowerup {
 public:
  static void Describe(Type<CheekyRobotPower>& type);

  void ApplyPowerup() override;
  void Cancel() override;

 private:
  float stayTime = 15;
  Ref<SceneObject> cheekyRobot;
};

/// The robot that weaves across the road ahead of the hero.
class CheekyRobotControl final : public RobotCompanion {
 public:
  enum class Route { NONE, LEFT, RIGHT };

  static void Describe(Type<CheekyRobotControl>& type);

  static Ref<CheekyRobotControl> Instance() { return instance; }
  static void GoCheekyRobotGo();

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDestroyed() override;
  Routine Stay();
  Routine ChangeIdle();
  Routine Weave();
  void Leave();
  void GO();
  void GiveUpPower();

  static inline Ref<CheekyRobotControl> instance;
  Vec3 initPosition = kZero;
  Quat initRotation = kNoRotation;
  // NONE while the robot rests at a side, otherwise the side it is crossing to.
  Route route = Route::NONE;
  RoutineHandle idleChangeEnum, routeChangeEnum, goEnum;
};

}  // namespace dravik
