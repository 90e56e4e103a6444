/*
 * Holds the list of hovers and the best one owned, and passes their armor on to the hero.
 * Ownership is a single rank: the save file keeps one record, and what lies at or below its rank
 * counts as owned. SetArmor has to run before ownership is asked for, as it loads that record.
 * Grant then ties a new hover to the save, the home screen, the store and the missions.
 */
#include "meta/store/armor_database.h"

#include "core/game_manager.h"
#include "engine/render/picture.h"
#include "engine/scene/type.h"
#include "hero/player_control.h"
#include "meta/home/select_item.h"
#include "meta/home/store_item.h"
#include "meta/missions/mission_control.h"
#include "meta/saves/save_file.h"
#include "meta/store/store_menu.h"

namespace dravik {
namespace {

constexpr SaveFile<SArmorLevel> kArmorFile("LatestArmor.dat");

}  // namespace

void ArmorLevel::Describe(Type<ArmorLevel>& type) {
  type.Field("name", &ArmorLevel::name).Required();
  type.Field("imageLogo", &ArmorLevel::imageLogo).Field("cost", &ArmorLevel::cost);
  type.Field("armorTotal", &ArmorLevel::armorTotal).Required();
  type.Field("rank", &ArmorLevel::rank).State("isActive", &ArmorLevel::isActive);
}

void ArmorDatabase::Describe(Type<ArmorDatabase>& type) {
  type.Field("armorLevels", &ArmorDatabase::armorLevels).State("ArmorLevels", &ArmorDatabase::ArmorLevels);
  type.State("latestArmorLevel", &ArmorDatabase::latestArmorLevel);
}

void ArmorDatabase::CheckContent() const {
  // SetArmor and Best take the first and last entries, which an empty list does not have.
  if (armorLevels.empty()) throw BadContent("there are no hovers");
  int rank = 0;
  for (const ArmorLevel& level : armorLevels) {
    // Ranks are used as indices elsewhere, so they must run 0, 1, 2 in list order; the third hover
    // needs rank 2.
    if (level.rank != rank) throw BadContent(fmt::format("hover {} must have rank {}", level.name, rank));
    if (level.armorTotal <= 0) throw BadContent(fmt::format("hover {} needs armor above 0", level.name));
    ++rank;
  }
}

void ArmorDatabase::SetArmor() {
  // Grant marks hovers in this copy and leaves the content list as it was.
  ArmorLevels = armorLevels;
  const ArmorLevel& first = armorLevels.front();
  latestArmorLevel = kArmorFile.ReadOrCreate({.name = first.name, .isActive = true, .armorTotal = first.armorTotal},
                                             [this](const SArmorLevel& saved) { return Knows(saved); });
  GameManager::Player()->armor = latestArmorLevel.armorTotal;
}

void ArmorDatabase::SaveActiveArmor(const SArmorLevel& level) {
  // With rank 2 owned, a level of rank 1 leaves the record and the file alone, yet the hero still
  // gets its armor below.
  if (level.rank >= latestArmorLevel.rank) {
    latestArmorLevel = level;
    kArmorFile.Write(latestArmorLevel);
  }
  GameManager::Player()->armor = level.armorTotal;
}

void ArmorDatabase::SetActiveArmor(int rank) const {
  if (rank >= 0 && rank < std::ssize(armorLevels)) GameManager::Player()->armor = armorLevels[rank].armorTotal;
}

void ArmorDatabase::Grant(int rank) {
  // An unknown rank throws here, before anything is saved.
  ArmorLevel& level = ArmorLevels.at(rank);
  level.isActive = true;
  // Saved before the store is set up again, because its rows compare their rank with
  // latestArmorLevel.
  SaveActiveArmor({level.name, true, level.cost, level.armorTotal, level.rank});
  SelectItem::Items().at(rank)->PurchaseThisPavo();
  SelectItem::instance->SelectActivePavo();
  StoreMenu::instance->SetupArmorItems();
  StoreMenu::instance->RefreshItemStatus();
  MissionControl::SubmitHover(level.name);
}

const ArmorLevel* ArmorDatabase::Find(std::string_view name) const {
  const auto level = std::ranges::find(armorLevels, name, &ArmorLevel::name);
  return level != armorLevels.end() ? &*level : nullptr;
}

bool ArmorDatabase::Owns(std::string_view name) const {
  const ArmorLevel* level = Find(name);
  // With rank 2 as the best, ranks 0 to 2 are owned and 3 is not; an unknown name is not owned.
  return level && level->rank <= latestArmorLevel.rank;
}

bool ArmorDatabase::Knows(const SArmorLevel& saved) const {
  const ArmorLevel* level = Find(saved.name);
  // A record whose hover was renamed or moved in the list fails here. Its armor may differ from
  // the list's, but must be finite and above 0.
  return level && level->rank == saved.rank && std::isfinite(saved.armorTotal) && saved.armorTotal > 0;
}

}  // namespace dravik
