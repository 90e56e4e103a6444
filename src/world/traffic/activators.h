#pragma once

#include "core/prelude.h"

namespace dravik {

/// The part of an obstacle that springs into the road: by its state machine, or by a short slide along the road.
class ObstacleAnimator final : public Component {
 public:
  static void Describe(Type<ObstacleAnimator>& type);

  void Animate();
  /// Back to the rest pose.
  void Reset();

  void CheckContent() const override;

 private:
  void OnCreated() override;
  Routine Slide();

  /// The local z that it slides to.
  float destinationPosition = 0;
  bool hasAnimator = false;
  Ref<ParticleEmitter> FX;

  float initZ = 0;
  RoutineHandle sliding;
};

/// The volume, tagged "Activator", by which the hero springs an obstacle ahead of him. While it is armed it sits beside
/// the obstacle, so that its contacts are not the obstacle's.
class ObstacleActivator final : public Component {
 public:
  static void Describe(Type<ObstacleActivator>& type);

  /// Arms it.
  void Started();
  void Activate();
  /// Disarms it and puts the part back to rest.
  void Reset();

  void CheckContent() const override;

 private:
  void OnFrame() override;
  void RejoinObstacle();

  Ref<ObstacleAnimator> obstacleAnimator;
  Ref<AudioSource> fx;
};

/// Ties a pooled obstacle to its activator.
class ActivatorLink final : public Component {
 public:
  static void Describe(Type<ActivatorLink>& type);

  void Reset() { activator->Reset(); }

 private:
  void OnEnabled() override;
  Routine Arm();

  Ref<ObstacleActivator> activator;
};

}  // namespace dravik
