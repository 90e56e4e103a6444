#pragma once

#include "meta/missions/mission.h"

namespace dravik {

struct ArmorLevel;
class ObjectiveItem;

/// A panel that shows a mission and its three objectives.
class MissionItem final : public Component {
 public:
  static void Describe(Type<MissionItem>& type);

  void SetMission(MissionState state, const std::string& name, const std::vector<Ref<Objective>>& objectives);
  /// Shows the active mission, or says that all are complete.
  void ShowActiveMission();
  /// The reward for the skip video: gives the last objective's hover and claims all three.
  void ClaimAllObjectives();
  /// Gives the hover for nothing.
  void PurchaseArmor(const ArmorLevel& level);
  /// The hover that the last objective asks for; null when there is none.
  const ArmorLevel* WantedHover() const;

 private:
  void OnCreated() override;

  std::vector<Ref<ObjectiveItem>> objectiveItems;
  Ref<Label> textMissionName;
  Ref<Image> missionBG;
  Ref<Image> imageBadge;
  /// Takes the rows' place when no mission is left.
  Ref<SceneObject> allComplete;
  Ref<SceneObject> buttonCheat;
  int completedObjectives = 0;
};

}  // namespace dravik
