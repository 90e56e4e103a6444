#pragma once

#include "core/prelude.h"

namespace dravik {

/// The place on the road at which a boss fight starts. It fires once each time it is armed.
class MakeBoss final : public Component {
 public:
  static void Describe(Type<MakeBoss>& type);

  void Activate();
  /// Only disarms it.
  void DestroyMe();

 private:
  void OnEnabled() override;
  void OnContactEnter(SceneObject& other) override;

  bool isBossMade = false;
};

/// The place at which the villain's messenger announces the fight, in slow motion.
class BossMessenger final : public Component {
 public:
  static void Describe(Type<BossMessenger>& type);

  void MessengerCome();

 private:
  void OnEnabled() override;
  void OnDisabled() override { EndSlowMotion(); }
  void OnContactEnter(SceneObject& other) override;

  Routine SlowMotion();
  void SetTimeScale(float scale);
  void EndSlowMotion();

  Ref<Animator> messengerAnim;
  RoutineHandle slowMotion;
  /// The time scale as the slow motion last set it.
  float ownScale = 1;
};

}  // namespace dravik
