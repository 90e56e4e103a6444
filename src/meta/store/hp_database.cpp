/*
 * Keeps the player's maximum hit points in step with one saved level. SetHP reads that level, with
 * the first one as the fallback, and derives from its rank which levels are owned; a purchase
 * comes in through SaveActiveHP and takes the same path. Groups are paired with missions by
 * position and open when their mission is complete.
 */
#include "meta/store/hp_database.h"

#include "core/game_manager.h"
#include "engine/render/picture.h"
#include "engine/scene/type.h"
#include "hero/player_control.h"
#include "meta/missions/mission.h"
#include "meta/missions/mission_control.h"
#include "meta/saves/save_file.h"

namespace dravik {
namespace {

constexpr SaveFile<SHPLevel> kHealthFile("ActiveHP.dat");
constexpr std::string_view kFirstGroupName = "DEFAULT";

}  // namespace

void HPLevel::Describe(Type<HPLevel>& type) {
  type.Field("name", &HPLevel::name).Required();
  type.Field("imageLogo", &HPLevel::imageLogo).Field("cost", &HPLevel::cost);
  type.Field("hpTotal", &HPLevel::hpTotal).Required();
  type.Field("rank", &HPLevel::rank).Required();
  type.State("isActive", &HPLevel::isActive);
}

void HPLevelGroup::Describe(Type<HPLevelGroup>& type) {
  type.Field("hPLevels", &HPLevelGroup::hPLevels).State("name", &HPLevelGroup::name);
  type.State("isActive", &HPLevelGroup::isActive).State("missionID", &HPLevelGroup::missionID);
}

void HPDatabase::Describe(Type<HPDatabase>& type) {
  type.Field("groups", &HPDatabase::groups).State("activeHPLevel", &HPDatabase::activeHPLevel);
}

void HPDatabase::CheckContent() const {
  if (groups.empty()) throw BadContent("there are no hit-point groups");
  int rank = 0;
  for (const HPLevelGroup& group : groups) {
    if (group.hPLevels.empty()) throw BadContent("a hit-point group has no levels");
    for (const HPLevel& level : group.hPLevels) {
      // The count runs on across the groups: after a first group of three levels, the second must
      // start at rank 4. A gap would block the store, which sells only the rank that follows the
      // owned one.
      if (level.rank != ++rank) throw BadContent(fmt::format("hit-point level {} must have rank {}", level.name, rank));
    }
  }
}

void HPDatabase::SetHP() {
  // Both front() calls need the non-empty groups that CheckContent insists on.
  const HPLevel& first = groups.front().hPLevels.front();
  activeHPLevel = kHealthFile.ReadOrCreate({.name = first.name, .isActive = true, .hpTotal = first.hpTotal, .rank = 1},
                                           [this](const SHPLevel& saved) { return Knows(saved); });
  ApplyActiveLevel();
  OpenGroups();
}

// Takes the level as given; HPItem checks rank and price before it calls.
void HPDatabase::SaveActiveHP(const SHPLevel& level) {
  activeHPLevel = level;
  kHealthFile.Write(activeHPLevel);
  ApplyActiveLevel();
}

void HPDatabase::ApplyActiveLevel() {
  GameManager::Player()->maxHP = activeHPLevel.hpTotal;
  for (HPLevelGroup& group : groups) {
    // One saved rank stands for all the levels below it: with rank 3 saved, levels 1 to 3 are
    // owned and the rest are not.
    for (HPLevel& level : group.hPLevels) level.isActive = level.rank <= activeHPLevel.rank;
  }
}

bool HPDatabase::Knows(const SHPLevel& saved) const {
  // NaN compares false with everything, so the sign test alone would let it through.
  if (!std::isfinite(saved.hpTotal) || saved.hpTotal <= 0) return false;
  return std::ranges::any_of(groups, [&](const HPLevelGroup& group) {
    return std::ranges::any_of(
        group.hPLevels, [&](const HPLevel& level) { return level.name == saved.name && level.rank == saved.rank; });
  });
}

void HPDatabase::OpenGroups() {
  groups.front().name = groups.front().missionID = kFirstGroupName;
  groups.front().isActive = true;
  const std::vector<Ref<Mission>>& missions = MissionControl::GetAllMissions();
  // The first group has no mission, so mission 0 belongs to group 1. With four groups and five
  // missions the loop ends after mission 2; with fewer missions the remaining groups are left as
  // they were.
  for (size_t i = 0; i < missions.size() && i + 1 < groups.size(); ++i) {
    HPLevelGroup& group = groups[i + 1];
    group.name = missions[i]->missionName;
    group.missionID = missions[i]->missionID;
    if (missions[i]->missionState == MissionState::COMPLETE) group.isActive = true;
  }
}

}  // namespace dravik
