/*
 * Keeps three forms of the same weapons in step, matched by position: `weapons` is the authored
 * content, `playerWeapons` the saved record, and `Weapons` the two merged. Changes go into the
 * record first, then into the merged form and the file.
 */
#include "meta/store/weapon_database.h"

#include "engine/render/picture.h"
#include "engine/scene/type.h"
#include "meta/saves/save_file.h"

namespace dravik {
namespace {

constexpr SaveFile<PlayerWeapons> kWeaponsFile("Weapons.dat");

}  // namespace

void Weapon::Describe(Type<Weapon>& type) {
  Members([&](const char* name, auto member) { type.Field(name, member).Required(); });
  type.Field("logo", &Weapon::logo);
}

void WeaponDatabase::Describe(Type<WeaponDatabase>& type) {
  type.Field("weapons", &WeaponDatabase::weapons).Required();
  type.State("Weapons", &WeaponDatabase::Weapons).State("playerWeapons", &WeaponDatabase::playerWeapons);
}

void WeaponDatabase::SetWeapons() {
  PlayerWeapons fresh;
  std::ranges::copy(weapons, fresh.sWeapons.begin());
  // The top level is a matter of content: Knows and FollowSavedWeapons take it from `weapons`,
  // whatever the record says.
  for (SWeapon& weapon : fresh.sWeapons) weapon.maxLevel = 0;
  playerWeapons = kWeaponsFile.ReadOrCreate(fresh, [this](const PlayerWeapons& saved) { return Knows(saved); });
  FollowSavedWeapons();
}

void WeaponDatabase::SaveWeapons(const SWeapon& weapon) {
  const auto saved = std::ranges::find(playerWeapons.sWeapons, weapon.name, &SWeapon::name);
  // The copy must come before FollowSavedWeapons, because AddCharges passes a reference into
  // `Weapons`, which that call overwrites. An unknown name changes no record.
  if (saved != playerWeapons.sWeapons.end()) *saved = weapon;
  FollowSavedWeapons();
  kWeaponsFile.Write(playerWeapons);
}

void WeaponDatabase::AddCharges(std::string_view name, int count) {
  const auto found = std::ranges::find(Weapons, name, &Weapon::name);
  if (found == Weapons.end()) return;
  // A negative count cannot push the charges below zero: 2 charges and a count of -5 end at 0.
  found->addedCount = std::max(SaturatingAdd(found->addedCount, count), 0);
  SaveWeapons(*found);
}

bool WeaponDatabase::Knows(const PlayerWeapons& saved) const {
  // Records are compared with the content in order, so a single renamed, reordered or out-of-range
  // weapon refuses the whole file.
  return std::ranges::equal(saved.sWeapons, weapons, [](const SWeapon& record, const Weapon& weapon) {
    return record.name == weapon.name && record.currentLevel >= 0 && record.currentLevel <= weapon.maxLevel &&
           record.upgradePrice >= 0 && record.equipPrice >= 0 && record.addedCount >= 0 &&
           std::isfinite(record.upgradeMultiplier) && record.upgradeMultiplier >= 0;
  });
}

void WeaponDatabase::FollowSavedWeapons() {
  for (size_t i = 0; i < weapons.size(); ++i) {
    Weapons[i] = {playerWeapons.sWeapons[i], weapons[i].logo};
    Weapons[i].maxLevel = weapons[i].maxLevel;
  }
}

}  // namespace dravik
