#pragma once

#include "core/prelude.h"

namespace dravik {

class PlayerControl;

/// A camera that is moved by its state machine. The scene binds what it wants of it.
class CamControl final : public Component {
 public:
  static inline Ref<CamControl> instance;

  static void Describe(Type<CamControl>& type);

  void OnGameMenus();
  void OnGameOut();
  void AnimateCam();
  Routine EnableAnimator();
  // An animated camera neither follows the hero nor shakes.
  void SetPlayerControl(Ref<PlayerControl>) {}
  void GameOverShake() {}

  void CheckContent() const override;

 private:
  void OnCreated() override;
  void OnStarted() override;

  Ref<Animator> anim;
  Vec3 initPosition{0};
  Quat initRotation = kNoRotation;
};

}  // namespace dravik
