#pragma once

#include "core/prelude.h"

namespace dravik {

/// A saved gauge that empties with the distance of run after run, and stops the game until it is filled again. It acts
/// only in a scene that has one.
class PavoEnergy final : public Component {
 public:
  static void Describe(Type<PavoEnergy>& type);

  static float AvailableEnergy();
  static void SetAvailableEnergy(float value);

  void DrainEnergy();
  void FillEnergy();
  /// Store the gauge, and read it back.
  void SetEnergyAmount();
  void GetEnergyAmount();

 private:
  void OnEnabled() override;
  void OnStarted() override;
  void ShowEnergy() const;

  std::vector<Ref<Slider>> energySliders;
  float drainAmount = 0.0001f;
  float energyAvailable = 0;
  /// The gauge as it was at `previousDistance`.
  float currentEnergyAmount = 0;
  float previousDistance = 0;
  bool hasStoppedRun = false;
};

}  // namespace dravik
