#pragma once

#include "core/prelude.h"

namespace dravik {

/// Plays its object's sound when asked, once for each time that the object is out.
class ManageEnemyFX final : public Component {
 public:
  static void Describe(Type<ManageEnemyFX>& type);

  void ManageFX();

 private:
  void OnDisabled() override;

  bool activated = false;
};

/// Has the pet do one of his little tricks every few seconds.
class AnimationVariation final : public Component {
 public:
  static void Describe(Type<AnimationVariation>& type);

 private:
  void OnEnabled() override { Restart(varying, Vary()); }
  Routine Vary();

  Ref<Animator> PumoAnimator;
  RoutineHandle varying;
};

}  // namespace dravik
