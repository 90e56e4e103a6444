#pragma once

#include "hero/companions/companion.h"
#include "hero/powers/powerup.h"

namespace dravik {

/// Puts the hero inside the giant robot: invincible, at twice the speed.
class GiantRobotSmash final : public ExclusivePowerup {
 public:
  static void Describe(Type<GiantRobotSmash>& type);

  void ApplyPowerup() override;
  /// The change of speed is not stopped; it runs its course.
  void Cancel() override;

 private:
  float stayTime = 15;
  float fadeOutTime = 1;
  float boostAmount = 2;
  Ref<SceneObject> blastFx;
  Ref<SceneObject> giantRobot;
};

/// The giant robot, a child of the shrunken hero while he rides it.
class GiantRobotControl final : public RobotCompanion {
 public:
  static void Describe(Type<GiantRobotControl>& type);

  static Ref<GiantRobotControl> Instance() { return instance; }
  static void ComeGiantRobotCome();
  /// The present robot gets off the hero and leaves. This must come before he grows back, or it would grow with him.
  static void GoGiantRobotGo();

 private:
  void OnEnabled() override;
  void OnStarted() override;
  void OnDestroyed() override;
  void GoGiantRobot();
  void Disappear();
  void ResetPowerup();

  static inline Ref<GiantRobotControl> instance;
};

}  // namespace dravik
