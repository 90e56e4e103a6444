#pragma once

#include "core/prelude.h"

namespace dravik {

class Powerup;

/// Applies collected powers, and remembers the one that a crash or the way home must cancel.
class PowerupManager final : public Component {
 public:
  static void Describe(Type<PowerupManager>& type);

  /// With `isPowerUp` it becomes the active power-up, in place of any other.
  static void OnPowerupCollected(Powerup& powerup, bool isPowerUp);
  static void OnPowerupCompleted(Powerup& powerup);
  static void CancelAllPowerups();
  static Ref<Powerup> ActivePowerup();

 private:
  void OnCreated() override { instance = this; }

  static inline Ref<PowerupManager> instance;
  Ref<Powerup> activePowerup;
};

}  // namespace dravik
