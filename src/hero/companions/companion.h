#pragma once

#include "core/prelude.h"

namespace dravik {

/// A pooled helper that rides along for a while and wrecks the traffic that it touches.
class Companion : public Component {
 public:
  static void Describe(Type<Companion>& type);

 protected:
  Companion(float stayDuration, float destructionDelay)
      : stayDuration(stayDuration), destructionDelay(destructionDelay) {}

  static void WreckCar(SceneObject& touched);
  /// Sets the power flag and clears the road of other powers' pick-ups.
  static void ClaimPower();

  Ref<Animator> anim;
  float stayDuration;
  /// From the start of its leaving until it is back in the pool.
  float destructionDelay;
};

/// A companion that also sends the pick-ups it touches to the hero.
class RobotCompanion : public Companion {
 public:
  static void Describe(Type<RobotCompanion>& type);

 protected:
  RobotCompanion() : Companion(15, 10) {}

 private:
  void OnContactEnter(SceneObject& other) override;

  Ref<SceneObject> particleFx;
};

}  // namespace dravik
