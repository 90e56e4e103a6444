#pragma once

#include "core/prelude.h"
#include "meta/saves/save_records.h"

namespace dravik {

/// A bomb weapon as the store sells it: its saved numbers and its picture.
struct Weapon : SWeapon {
  static void Describe(Type<Weapon>& type);

  Asset<Picture> logo;
};

/// The three weapons. The store and the gifts work on `Weapons`, the buttons of a run on `playerWeapons`; saving
/// keeps the two alike.
class WeaponDatabase {
 public:
  static void Describe(Type<WeaponDatabase>& type);

  /// Reads the save file.
  void SetWeapons();
  /// Replaces the weapon of the same name and writes the file.
  void SaveWeapons(const SWeapon& weapon);
  /// Adds charges and saves.
  void AddCharges(std::string_view name, int count);

  std::array<Weapon, PlayerWeapons::kCount> Weapons;
  PlayerWeapons playerWeapons;

 private:
  bool Knows(const PlayerWeapons& saved) const;
  void FollowSavedWeapons();

  std::array<Weapon, PlayerWeapons::kCount> weapons;
};

}  // namespace dravik
