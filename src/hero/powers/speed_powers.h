#pragma once

#include "core/tween/simple_tweener.h"
#include "hero/powers/powerup.h"

namespace dravik {

/// An invincible dash.
class SpeedBoost final : public ExclusivePowerup {
 public:
  static void Describe(Type<SpeedBoost>& type);

  void ApplyPowerup() override;
  void Cancel() override;
  void ResetPowerup();

 private:
  float boostAmount = 1.5f;
  float boostTime = 2;
  float fadeOutTime = 1;
  std::shared_ptr<SimpleTween::Tween> tween;
};

/// Slows the road down for a moment. It may overlap any other power.
class SlowMotion final : public Powerup {
 public:
  static void Describe(Type<SlowMotion>& type);

  void ApplyPowerup() override;
  void Cancel() override;

 private:
  float speedFactor = 0.4f;
  float duration = 2;
  float fadeTime = 0.4f;
  int creditBonus = 200;
  Ref<ParticleEmitter> fx;
  std::shared_ptr<SimpleTween::Tween> tween;
};

}  // namespace dravik
