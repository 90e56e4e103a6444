#pragma once

#include "hero/powers/powerup.h"

namespace dravik {

/// Brings the magnet pet.
class Magnetize final : public Powerup {
 public:
  static void Describe(Type<Magnetize>& type);

  void ApplyPowerup() override;
  void Cancel() override;

 private:
  void OnEnabled() override;

  float boostTime = 5;
  float fadeInTime = 0.5f;
  int creditBonus = 500;
};

/// Takes Pumo, the magnet pet, out of the pool and carries a wide volume of the hero's along with him.
class MagnetControl final : public Component {
 public:
  static void Describe(Type<MagnetControl>& type);

  /// For that many seconds of play, unless another power is running.
  static void EnablePumoMagnet(float boostTime);
  /// Until he is dismissed.
  static void PermanentPumo();
  static void DisablePumoMagnet();

  static Ref<SceneObject> PumoInstance() { return instance ? instance->pumoInstance : nullptr; }
  /// The point that pulled pick-ups fly to.
  static Ref<SceneObject> PumoFollow() { return instance ? instance->pumoFollow : nullptr; }

  static inline Ref<MagnetControl> instance;

 private:
  void OnEnabled() override;
  void OnDisabled() override { DisablePumoMagnet(); }
  void OnFrame() override;
  bool BringPumo();
  Routine CountDown(float boostTime);
  void DisablePumo();
  void ResetPowerup();

  Ref<SceneObject> pumo;
  Ref<SceneObject> pumoCollider;
  Ref<SceneObject> pumoInstance;
  Ref<Animator> pumoAnim;
  Ref<SceneObject> pumoFollow;
  RoutineHandle disableEnum;
};

}  // namespace dravik
