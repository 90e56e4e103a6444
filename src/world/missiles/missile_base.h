#pragma once

#include "core/prelude.h"

namespace dravik {

/// A launcher of pooled missiles, which start from its own object. It moves only the one fired last.
class MissileBase : public Component {
 public:
  static void Describe(Type<MissileBase>& type);

  void SpawnMissile();

 protected:
  /// Flies `thisMissile` straight on for one frame.
  void MoveMissile() const;

  Ref<SceneObject> missile;
  std::string targetTag = "Player";
  float interval = 1;
  float speed = 30;
  Ref<SceneObject> thisMissile;
};

/// Returns a missile to its pool a frame after its first contact, or when it has flown for too long.
class MissileCollision final : public Component {
 public:
  static void Describe(Type<MissileCollision>& type);

  void Reset();

 private:
  void OnEnabled() override;
  void OnDisabled() override { CancelScheduled(); }
  void OnContactEnter(SceneObject& other) override;
  Routine ResetNextFrame();
};

/// What one of the hero's missiles costs a boss.
class MissileDamage final : public Component {
 public:
  static void Describe(Type<MissileDamage>& type);

  float Damage() const { return damage; }

 private:
  float damage = 50;
};

/// Plays the missile's audio source, if it has one and effects are on.
void PlayLaunchSound(const SceneObject& missile);

}  // namespace dravik
