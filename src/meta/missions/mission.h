#pragma once

#include "core/prelude.h"

namespace dravik {

enum class MissionState { ACTIVE, AVAILABLE, COMPLETE };

/// Only the first three kinds can be fulfilled.
enum class ObjectiveType {
  Collect_Coins,
  Complete_Miles,
  Buy_Hover,
  Collect_Friends,
  Upgrade_Weapons,
  Connect_Facebook,
  Defeat_Vexor
};

/// One task of a mission, with a reward in coins.
class Objective final : public Component {
 public:
  static void Describe(Type<Objective>& type);

  ObjectiveType objectiveType = ObjectiveType::Collect_Coins;
  /// Coins or distance, in one run.
  float howMany = -1;
  /// The hover to own.
  std::string objectName;
  std::string description;
  int reward = 0;
  std::string objectiveID;

  bool IsCompleted = false;
  float PercentComplete = 0;
  bool isClaimed = false;
};

/// Three objectives. Claiming them all earns the badge and opens the next hit-point group.
class Mission final : public Component {
 public:
  static void Describe(Type<Mission>& type);
  void CheckContent() const override;

  std::string missionName;
  MissionState missionState = MissionState::AVAILABLE;
  std::vector<Ref<Objective>> objectives;
  Asset<Picture> missionBadge;
  std::string missionID;
};

}  // namespace dravik
