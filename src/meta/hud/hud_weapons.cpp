/*
 * Links the HUD's weapon buttons to the weapon database by position: button 0 shows and fires
 * weapon 0, and so on. InitializeWeaponButtons hands each button its index as an ID, and
 * FireWeapon later uses that ID to find the weapon again.
 */
#include "core/game_manager.h"
#include "engine/ui/label.h"
#include "hero/weapons/player_weapon_type.h"
#include "meta/hud/hud.h"
#include "meta/store/health_manager.h"

namespace dravik {
namespace {

void ShowCharges(const WeaponButton& button, const SWeapon& weapon) {
  button.textCount->SetNumber(weapon.addedCount);
  if (weapon.addedCount > 0) {
    button.MakeActive();
  } else {
    button.MakeInactive();
  }
}

}  // namespace

void HUD::SetWeaponButtonsActive(bool active) {
  for (const WeaponButton& button : weaponButtons) button.buttonID->Object().SetActive(active);
}

void HUD::InitializeWeaponButtons() {
  // The call comes after the countdown, by which time the run may have been left.
  if (GameManager::GameState() != GAMESTATE::Playing) return;
  const auto& weapons = HealthManager::instance->weaponDatabase->playerWeapons.sWeapons;
  // The shorter list sets the limit: with three weapons and two buttons, the third weapon is not
  // shown.
  for (std::size_t i = 0; i < std::min(weapons.size(), weaponButtons.size()); ++i) {
    WeaponButton& button = weaponButtons[i];
    button.name = weapons[i].name;
    button.buttonID->Object().SetActive(true);
    button.buttonID->Object().SetName(button.name);
    button.buttonID->SetID(static_cast<int>(i));
    ShowCharges(button, weapons[i]);
  }
}

void HUD::FireWeapon(Ref<WeaponButtonIdentifier> id) {
  if (GameManager::currenttutorialType >= TutorialType::ShownWeaponButton0) GameManager::instance->TutorialOff();
  WeaponDatabase& database = *HealthManager::instance->weaponDatabase;
  const auto index = static_cast<std::size_t>(id->id());
  if (index >= std::min(database.playerWeapons.sWeapons.size(), weaponButtons.size())) return;
  // This is a copy, so the reduced count reaches the database through SaveWeapons, and ShootBomb
  // receives the weapon with the charge already taken.
  SWeapon weapon = database.playerWeapons.sWeapons[index];
  if (weapon.addedCount <= 0) return;

  weapon.ConsumeOneIfAvailable();
  ShowCharges(weaponButtons[index], weapon);
  database.SaveWeapons(weapon);
  PlayerWeaponType::instance->ShootBomb(id->id(), weapon);
  id->FireWeapon();
  const std::array usedCounts{&usedBombCount, &usedTriangleCount, &usedHammerCount};
  ++*usedCounts[index];
}

}  // namespace dravik
