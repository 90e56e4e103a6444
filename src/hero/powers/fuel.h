#pragma once

#include "hero/powers/powerup.h"

namespace dravik {

/// A tank that empties during a run and ends it when dry. It acts only in a scene that has one.
class FuelManager final : public Component {
 public:
  static void Describe(Type<FuelManager>& type);

  static float FuelAmount() { return instance ? instance->fuelAmount : 0; }
  void IncreaseFuel(float amount);
  void ShowFuelBar();
  void HideFuelBar();

  static inline Ref<FuelManager> instance;

 private:
  void OnCreated() override { instance = this; }
  void OnEnabled() override;
  void OnStarted() override;
  Routine Drain();
  void WarnOfLowFuel();

  Ref<Slider> fuelBar;
  float decreaseRate = 0.01f;
  Ref<Animator> playerAnim;
  Ref<AudioSource> lowFuelVoice;
  Ref<Label> fuelText;
  float fuelAmount = 1;
  RoutineHandle fuelEnum;
};

/// A can for the tank.
class Fuel final : public Powerup {
 public:
  static void Describe(Type<Fuel>& type);

  void ApplyPowerup() override;

 private:
  float boostAmount = 0.1f;
};

}  // namespace dravik
