#pragma once

#include "core/prelude.h"

namespace dravik {

/// Now and then puts a pick-up, or the cage with a friend in it, on a new road block.
class PowerupSpawner final : public Component {
 public:
  static void Describe(Type<PowerupSpawner>& type);

  /// These return what they have placed, if anything.
  Ref<SceneObject> SpawnPowerups(SceneObject& block) const;
  static Ref<SceneObject> SpawnCagedFriend(SceneObject& block);

  /// Cleared by a placement; set again when a power is collected or anything returns to the power-ups' pool.
  static inline bool willSpawnPoweups = false;

 private:
  float powerupFrequency = 0.25f;
  std::vector<Ref<SceneObject>> powerups;
};

/// Marks a place on a road block where a pick-up may lie.
class PowerupSpawnPoint final : public Component {};

/// Says whether the first block of a launch may already get a pick-up.
class PlayerSpecialPoweups final : public Component {
 public:
  static void Describe(Type<PlayerSpecialPoweups>& type);

 private:
  void OnEnabled() override { PowerupSpawner::willSpawnPoweups = willSpawnPumoZorin; }

  bool willSpawnPumoZorin = false;
};

/// Marks an object as belonging to the power-ups; it has no effect.
class PowerUpVisibility final : public Component {};

}  // namespace dravik
