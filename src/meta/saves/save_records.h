/*
 * Defines the plain records that are written to the save files. Each record lists its members
 * once, in Members, which hands a name and a member pointer to whatever callable it is given;
 * Describe is built on that list. The records nest: weapons sit in PlayerWeapons, and objectives
 * sit in missions, which sit in the mission list or in the active mission. They hold values only
 * and check nothing, so the code that loads one must judge whether it fits the game.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/prelude.h"

// What the five save files hold. The names and the order of the members are the file format.
namespace dravik {

/// The hit-point level bought last.
struct SHPLevel {
  static constexpr std::string_view kClassName = "SHPLevel";
  static void Describe(Type<SHPLevel>& type);
  // No record is needed for the call, since the callable receives pointers to members and applies
  // them to a record of its own. A new member has to be added here as well as below, or whatever
  // walks this list will miss it.
  static void Members(auto&& member) {
    member("name", &SHPLevel::name);
    member("isActive", &SHPLevel::isActive);
    member("cost", &SHPLevel::cost);
    member("hpTotal", &SHPLevel::hpTotal);
    member("rank", &SHPLevel::rank);
  }
  // The comparison takes in the members declared below, whether or not Members lists them, and
  // compares floats exactly.
  bool operator==(const SHPLevel&) const = default;

  std::string name;
  bool isActive = false;
  int cost = 0;
  float hpTotal = 0;
  int rank = 0;
};

/// The best hover owned; its rank is its index in the hover list.
struct SArmorLevel {
  static constexpr std::string_view kClassName = "SArmorLevel";
  static void Describe(Type<SArmorLevel>& type);
  static void Members(auto&& member) {
    member("name", &SArmorLevel::name);
    member("isActive", &SArmorLevel::isActive);
    member("cost", &SArmorLevel::cost);
    member("armorTotal", &SArmorLevel::armorTotal);
    member("rank", &SArmorLevel::rank);
  }
  bool operator==(const SArmorLevel&) const = default;

  std::string name;
  bool isActive = false;
  int cost = 0;
  float armorTotal = 0;
  int rank = 0;
};

/// One weapon's level, prices and charges (`addedCount`).
struct SWeapon {
  static constexpr std::string_view kClassName = "SWeapon";
  static void Describe(Type<SWeapon>& type);
  static void Members(auto&& member) {
    member("name", &SWeapon::name);
    member("currentLevel", &SWeapon::currentLevel);
    member("maxLevel", &SWeapon::maxLevel);
    member("upgradePrice", &SWeapon::upgradePrice);
    member("equipPrice", &SWeapon::equipPrice);
    member("addedCount", &SWeapon::addedCount);
    member("upgradeMultiplier", &SWeapon::upgradeMultiplier);
  }
  bool operator==(const SWeapon&) const = default;

  /// Uses up a charge and tells whether any is left.
  bool ConsumeOneIfAvailable() {
    // Two charges become one and give true; one becomes none and gives false. An empty weapon also
    // gives false and stays at 0, so false does not tell whether a charge was used.
    if (addedCount > 0) --addedCount;
    return addedCount > 0;
  }

  std::string name;
  int currentLevel = 0;
  int maxLevel = 0;
  int upgradePrice = 0;
  int equipPrice = 0;
  int addedCount = 0;
  float upgradeMultiplier = 0;
};

// The weapons as one record. The array has three entries from the start, and those not filled in
// hold the defaults of SWeapon.
struct PlayerWeapons {
  static constexpr size_t kCount = 3;
  static constexpr std::string_view kClassName = "PlayerWeapons";
  static void Describe(Type<PlayerWeapons>& type);
  static void Members(auto&& member) { member("sWeapons", &PlayerWeapons::sWeapons); }
  bool operator==(const PlayerWeapons&) const = default;

  std::array<SWeapon, kCount> sWeapons;
};

// Progress on one objective. Completion and claiming are separate flags, since a reward can wait
// to be claimed after the goal is met; nothing here keeps the two flags and the pending reward in
// step.
struct SObjective {
  static constexpr std::string_view kClassName = "SObjective";
  static void Describe(Type<SObjective>& type);
  static void Members(auto&& member) {
    member("objectiveID", &SObjective::objectiveID);
    member("isCompleted", &SObjective::isCompleted);
    member("isClaimed", &SObjective::isClaimed);
    member("percentComplete", &SObjective::percentComplete);
    member("pendingReward", &SObjective::pendingReward);
  }
  bool operator==(const SObjective&) const = default;

  std::string objectiveID;
  bool isCompleted = false;
  bool isClaimed = false;
  float percentComplete = 0;
  /// Coins earned and not yet claimed.
  int pendingReward = 0;
};

struct SMission {
  static constexpr size_t kObjectiveCount = 3;
  static constexpr std::string_view kClassName = "SMission";
  static void Describe(Type<SMission>& type);
  static void Members(auto&& member) {
    member("missionID", &SMission::missionID);
    member("missionName", &SMission::missionName);
    member("sObjectives", &SMission::sObjectives);
  }
  bool operator==(const SMission&) const = default;

  std::string missionID;
  std::string missionName;
  // A new mission starts with three blank objectives, so they can be filled by index. The vector
  // does not hold the list to that length, so a record from elsewhere needs its size checked
  // first.
  std::vector<SObjective> sObjectives = std::vector<SObjective>(kObjectiveCount);
};

// A list of missions with their progress, empty until something is added; unlike the weapons, it
// has no fixed length.
struct SerializedMissions {
  static constexpr std::string_view kClassName = "SerializedMissions";
  static void Describe(Type<SerializedMissions>& type);
  static void Members(auto&& member) { member("missions", &SerializedMissions::missions); }
  bool operator==(const SerializedMissions&) const = default;

  std::vector<SMission> missions;
};

/// An empty mission identifier means that the next mission has not been chosen yet.
struct SerializedActiveMission {
  static constexpr std::string_view kClassName = "SerializedActiveMission";
  static void Describe(Type<SerializedActiveMission>& type);
  static void Members(auto&& member) { member("sMission", &SerializedActiveMission::sMission); }
  bool operator==(const SerializedActiveMission&) const = default;

  // A default mission already has three blank objectives, so only its identifier tells whether a
  // mission has been chosen, not the length of its list.
  SMission sMission;
};

}  // namespace dravik
