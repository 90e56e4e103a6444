#pragma once

#include "core/prelude.h"

namespace dravik {

struct SWeapon;

/// Puts a weapon or a missile into the hero's hand and has him throw it.
class PlayerWeaponType final : public Component {
 public:
  static void Describe(Type<PlayerWeaponType>& type);

  void ShootBomb(int bombIndex, const SWeapon& sWeapon);
  void ShootMissile(int missileIndex);
  void ShootGorillaMissile(int missileIndex, Ref<SceneObject> target);

  static inline Ref<PlayerWeaponType> instance;

 private:
  void OnStarted() override;
  void Hold(SceneObject& weapon) const;

  Ref<SceneObject> spawnPoint;
  std::vector<Ref<SceneObject>> missiles, gorillaMissiles, bombs;
};

/// Takes a held weapon to the scene root at its true size, whatever has happened to the hero's meanwhile.
void ReleaseFromHand(SceneObject& weapon);

}  // namespace dravik
