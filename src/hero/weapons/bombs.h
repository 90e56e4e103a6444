#pragma once

#include "core/prelude.h"
#include "hero/weapons/shootable.h"

namespace engine {
class BoxVolume;
}

// The weapons do no damage themselves: what they touch reacts to their layer and tag.
namespace dravik {

/// A bomb that rolls down the road, for longer at each level.
class RollingBomb final : public Component, public IShootable {
 public:
  static void Describe(Type<RollingBomb>& type);

  void Shoot(const SWeapon& sWeapon) override;

 private:
  Routine Roll(int level);

  Ref<RigidBody> rb;
};

/// A salvo with one small bomb for each level.
class MultiBombObject final : public Component, public IShootable {
 public:
  static void Describe(Type<MultiBombObject>& type);

  void Shoot(const SWeapon& sWeapon) override;
  /// What the salvo throws: a template, copied for each bomb.
  SceneObject& Bomb() const;

 private:
  Routine Launch(int count);

  Ref<RigidBody> bombObject;
};

/// A small bomb, spent on the first obstacle that it hits.
class MultiBombElement final : public Component {
 private:
  void OnStarted() override;
  void OnContactEnter(SceneObject& other) override;
};

/// A strip of fire down the middle of the road, longer at each level.
class RoadOfFire final : public Component, public IShootable {
 public:
  static void Describe(Type<RoadOfFire>& type);

  void Shoot(const SWeapon& sWeapon) override;

 private:
  void Expand();
  void SetLength(float length) const;

  Ref<RigidBody> rb;
  Ref<BoxVolume> fireCollider;
  Ref<ParticleEmitter> fireParticle;
  float targetLength = 0;
};

}  // namespace dravik
