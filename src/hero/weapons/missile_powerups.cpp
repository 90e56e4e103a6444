/*
 * Turns a collected power-up into a missile shot by passing its type to PlayerWeaponType as a list
 * index. The boss version needs an object tagged as the enemy, and takes its pick-up back when the
 * boss dies or the game leaves the boss state.
 */
#include "hero/weapons/missile_powerups.h"

#include "core/game_manager.h"
#include "engine/scene/type.h"
#include "hero/weapons/player_weapon_type.h"

namespace dravik {

void MissilePowerup::Describe(Type<MissilePowerup>& type) {
  type.Base<Powerup>().Field("missileType", &MissilePowerup::missileType);
}

void MissilePowerup::ApplyPowerup() {
  if (!PlayerWeaponType::instance || !Scene::FindWithTag("Enemy")) return;
  // The enum's order has to match the order of the launcher's missile list: TYPE2 becomes index 1,
  // the second entry.
  PlayerWeaponType::instance->ShootMissile(static_cast<int>(missileType));
}

void MissilePowerup::OnEnabled() { ListenWhileEnabled(GameManager::OnBossDie, &MissilePowerup::Cancel); }

void MissilePowerup::OnFrame() {
  if (GameManager::GameState() != GAMESTATE::Boss) ReturnPickup();
}

void GorillaMissilePowerup::Describe(Type<GorillaMissilePowerup>& type) {
  type.Base<Powerup>().Field("missileType", &GorillaMissilePowerup::missileType);
}

void GorillaMissilePowerup::ApplyPowerup() {
  if (PlayerWeaponType::instance)
    PlayerWeaponType::instance->ShootGorillaMissile(static_cast<int>(missileType), target);
}

}  // namespace dravik
