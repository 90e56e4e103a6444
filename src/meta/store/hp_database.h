#pragma once

#include "core/prelude.h"
#include "meta/saves/save_records.h"

namespace dravik {

/// One level of maximum hit points. Ranks run from 1 through all the groups.
struct HPLevel {
  static void Describe(Type<HPLevel>& type);

  std::string name;
  Asset<Picture> imageLogo;
  /// Owned.
  bool isActive = false;
  int cost = 0;
  float hpTotal = 0;
  int rank = 0;
};

/// The levels that one mission opens; the first group is always open.
struct HPLevelGroup {
  static void Describe(Type<HPLevelGroup>& type);

  std::string name;
  /// Open.
  bool isActive = false;
  std::vector<HPLevel> hPLevels;
  std::string missionID;
};

/// The hit-point levels for sale, and the one bought last.
class HPDatabase {
 public:
  static void Describe(Type<HPDatabase>& type);
  void CheckContent() const;

  /// Reads the save file, gives the hero his maximum, and works out which groups are open and which levels owned.
  void SetHP();
  void SaveActiveHP(const SHPLevel& level);

  std::vector<HPLevelGroup> groups;
  SHPLevel activeHPLevel;

 private:
  void ApplyActiveLevel();
  bool Knows(const SHPLevel& saved) const;
  void OpenGroups();
};

}  // namespace dravik
