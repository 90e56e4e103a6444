#pragma once

#include "world/traffic/enemy_car_engine.h"

namespace dravik {

/// The gorilla as an obstacle: it smashes the traffic that runs into it, and falls to the hero and his missiles.
class GorillaEngine final : public EnemyCarEngine {
 public:
  static void Describe(Type<GorillaEngine>& type);

  void StartMoving() override;
  void DestroyMe() override;
  void FakeDestroy() override;

  /// The gorillas that stand on the road.
  static inline int gorillaCount = 0;

 private:
  void OnContactEnter(SceneObject& other) override;
  void OnDisabled() override;
  void SetCounted(bool value);

  Asset<AudioClip> hitFX;
  Ref<SceneObject> lastHit;
  bool counted = false;
};

/// Lays the gorilla's stone on the road before it, and makes the shock waves of its fist.
class GorillaControl final : public Component {
 public:
  static void Describe(Type<GorillaControl>& type);

  void MakeShockWave();
  void ResetStone();

 private:
  void OnEnabled() override;
  void OnCreated() override { stoneAtRest = stone->LocalPosition(); }
  Routine SetUpStone();

  Ref<SceneObject> gorillaTransform;
  Ref<SceneObject> fistTransform;
  Ref<SceneObject> shockWave;
  Ref<SceneObject> stone;
  Vec3 stoneAtRest = kZero;
  RoutineHandle stoneSetupEnum;
};

/// Receives the events of the gorilla's animations.
class GorillaAnimationEvents final : public Component {
 public:
  static void Describe(Type<GorillaAnimationEvents>& type);

  void SmashImpact();
};

}  // namespace dravik
