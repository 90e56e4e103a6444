#pragma once

#include "world/missiles/missile_base.h"

namespace dravik {

/// A launcher of straight missiles, fired by the hero's shoot event.
class PavoMissile final : public MissileBase {
 public:
  static void Describe(Type<PavoMissile>& type);

  void Shoot();

 private:
  void OnEnabled() override;
  void OnFrame() override { MoveMissile(); }

  bool willTarget = false;
  Ref<SceneObject> target;
  double shootTime = 0;
};

/// Holds a damage figure for the hero's shots.
class PavoDamage final : public Component {
 public:
  static void Describe(Type<PavoDamage>& type);

  static float GetDamage() { return instance ? instance->damage : 0; }

 private:
  void OnCreated() override { instance = this; }

  static inline Ref<PavoDamage> instance;
  float damage = 0;
};

/// Marks an object as a shot; it has no effect.
class Projectile final : public Component {};

}  // namespace dravik
