#pragma once

#include "core/prelude.h"

namespace dravik {

/// Destroys its object a fixed time after it was enabled.
class DestroyAfter final : public Component {
 public:
  static void Describe(Type<DestroyAfter>& type);

 private:
  void OnEnabled() override { Object().Destroy(delay); }

  float delay = 5;
};

/// Destroys a cloud once it has had time to drift by.
class DestroyClouds final : public Component {
 private:
  void OnStarted() override { Start(Expire()); }
  Routine Expire();
};

/// Switches an animation on after a wait, once or over and over.
class EnableAnimationAfter final : public Component {
 public:
  static void Describe(Type<EnableAnimationAfter>& type);

 private:
  void OnEnabled() override { Start(Run()); }
  Routine Run();

  Ref<Animator> whichAnimator;
  float when = 0;
  bool willRepeat = false;
  float waitBeforeRepeating = 0;
};

}  // namespace dravik
