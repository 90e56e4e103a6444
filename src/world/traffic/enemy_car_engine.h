#pragma once

#include "core/prelude.h"

namespace dravik {

class ObstaclePattern;

/// A pooled obstacle. A static one rides with its road block; a moving one drives along the road by itself. Either is
/// knocked away by whatever hits it.
class EnemyCarEngine : public Component {
 public:
  static void Describe(Type<EnemyCarEngine>& type);

  virtual void StartMoving() { willMove = true; }
  /// Knocks it away, and hands it back a moment later.
  virtual void DestroyMe();
  /// Hands it back to the pool at once.
  virtual void FakeDestroy();
  /// Pulls over to the side of the road.
  void StepAside();

  bool IsStatic() const { return isStatic; }
  bool IsFlipped() const { return isFlipped; }
  /// Its speed over the road, away from the hero.
  float RoadSpeed() const { return isFlipped ? -speed : 2 * speed; }
  bool MeshAvailable() const { return static_cast<bool>(bodyRenderer); }
  Vec3 SizeOfMesh() const;

  /// It belongs to that pattern until it is handed back.
  void LendTo(const ObstaclePattern& pattern);
  bool IsLentTo(const ObstaclePattern& pattern) const;

  void CheckContent() const override;

 protected:
  void OnContactEnter(SceneObject& other) override;
  void OnDisabled() override;

 private:
  void OnEnabled() override;
  void OnStarted() override;
  void OnLateFrame() override;
  void OnSFXStateToggled(bool isOn);

  Routine Settle();
  Routine Crash();
  Routine PullOver();

  Ref<MeshRenderer> bodyRenderer;
  float speed = 0;
  /// It faces the hero and drives toward him.
  bool isFlipped = false;
  bool isStatic = true;
  Ref<SceneObject> crashParticles;

  float myWidth = 0;
  /// Along the road, as the hero sees it.
  float finalSpeed = 0;
  Quat initRotation = kNoRotation;
  bool willMove = false;
  int missileLayerInt = -1;
  AnyRef borrower;
};

/// Switches its object's `EnemyCarEngine` on, in the game's scene alone.
class EnemyCarReady final : public Component {
 private:
  void OnStarted() override;
};

}  // namespace dravik
