#pragma once

#include "core/prelude.h"
#include "meta/saves/save_records.h"

namespace dravik {

/// A hover as the store keeps it. Its rank is its index in the list.
struct ArmorLevel {
  static void Describe(Type<ArmorLevel>& type);

  std::string name;
  Asset<Picture> imageLogo;
  bool isActive = false;
  int cost = 0;
  float armorTotal = 0;
  int rank = 0;
};

/// The hovers for sale, and the best one owned. Whoever owns a hover owns all those before it.
class ArmorDatabase {
 public:
  static void Describe(Type<ArmorDatabase>& type);
  void CheckContent() const;

  /// Reads the save file and gives the hero the best owned hover's armor.
  void SetArmor();
  /// Makes it the best hover owned, unless a better one is owned already.
  void SaveActiveArmor(const SArmorLevel& level);
  /// Gives the hero the armor of the hover he rides.
  void SetActiveArmor(int rank) const;
  /// Hands a hover to the player, bought or not: it is saved, ridden, shown in the store and reported to the missions.
  void Grant(int rank);

  /// Null when no hover has that name.
  const ArmorLevel* Find(std::string_view name) const;
  bool Owns(std::string_view name) const;
  const ArmorLevel& Best() const { return armorLevels.back(); }

  /// The list as it was at the last SetArmor, with the hovers granted since marked as active.
  std::vector<ArmorLevel> ArmorLevels;
  SArmorLevel latestArmorLevel;

 private:
  bool Knows(const SArmorLevel& saved) const;

  std::vector<ArmorLevel> armorLevels;
};

}  // namespace dravik
