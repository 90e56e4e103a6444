/*
 * Starts collected powers and keeps at most one of them in activePowerup, the slot that
 * CancelAllPowerups acts on. A power that is not a power-up is applied without entering the slot.
 */
#include "hero/powers/powerup_manager.h"

#include "core/sound_manager.h"
#include "engine/scene/type.h"
#include "hero/powers/powerup.h"
#include "hero/powers/powerup_spawner.h"

namespace dravik {

void PowerupManager::Describe(Type<PowerupManager>& type) {
  type.State("activePowerup", &PowerupManager::activePowerup)
      .Method("CancelAllPowerups", &PowerupManager::CancelAllPowerups);
}

void PowerupManager::OnPowerupCollected(Powerup& powerup, bool isPowerUp) {
  // Collecting the power that is already active does nothing, not even its sound.
  if (!instance || instance->activePowerup.Pointer() == &powerup) return;
  if (isPowerUp) {
    SoundManager::PlayPowerUpFx(powerup.collectedSfx);
    PowerupSpawner::willSpawnPoweups = true;
    instance->activePowerup = powerup;
  } else {
    SoundManager::PlaySfx(powerup.collectedSfx);
  }
  powerup.ApplyPowerup();
}

void PowerupManager::OnPowerupCompleted(Powerup& powerup) {
  // A power that was replaced may finish later; the comparison keeps it from clearing its
  // successor.
  if (ActivePowerup().Pointer() == &powerup) instance->activePowerup = {};
}

void PowerupManager::CancelAllPowerups() {
  if (!ActivePowerup()) return;
  instance->activePowerup->Cancel();
  instance->activePowerup = {};
}

Ref<Powerup> PowerupManager::ActivePowerup() { return instance ? instance->activePowerup : nullptr; }

}  // namespace dravik
