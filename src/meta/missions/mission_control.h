#pragma once

#include "core/prelude.h"
#include "meta/saves/save_records.h"

namespace dravik {

class HealthManager;
class Mission;
class Objective;

/// Walks the player through the missions, one at a time: tracks the active one's objectives and saves the progress.
class MissionControl final : public Component {
 public:
  static inline Ref<MissionControl> instance;

  static void Describe(Type<MissionControl>& type);
  void CheckContent() const override;

  /// Reads both save files, picks the active mission and fills the home screen's panel.
  static void Setup();

  /// Empty once every mission is complete.
  static Ref<Mission> GetActiveMissionData() { return instance->_activeMission; }
  static const SerializedActiveMission& GetActiveMission() { return instance->activeMission; }
  /// In the order they are played.
  static const std::vector<Ref<Mission>>& GetAllMissions() { return instance->missions; }
  static const SerializedMissions& GetCompletedMissions() { return instance->completedMissions; }

  /// These two take the totals of the current run.
  static void SubmitDistance(float distance);
  static void SubmitCoins(int coins);
  static void SubmitHover(const std::string& name);

  /// The coins that claiming the objective would pay now.
  static int PendingReward(const Objective& objective);
  /// Marks an objective of the active mission as claimed.
  static void ConsumeObjectiveReward(Ref<Objective> objective);
  /// Completes the active mission if all its objectives are claimed, and moves on to the next.
  static void CheckForNewMision();
  static void CheatCompleteMission();

 private:
  void OnCreated() override;
  void OnStarted() override { Setup(); }

  Ref<Mission> FindMission(std::string_view id) const;
  SObjective* FindSaved(const Objective& objective);
  bool Knows(const SMission& saved) const;

  void Refresh();
  void Load();
  void MarkMissions();
  void ChooseActiveMission();
  void SetTrackers();
  void Complete(Ref<Objective>& tracker);
  bool FinishActiveMission();

  Ref<SceneObject> missionData;
  Ref<HealthManager> healthManager;

  std::vector<Ref<Mission>> missions;
  SerializedMissions completedMissions;
  SerializedMissions availableMissions;
  SerializedActiveMission activeMission;
  Ref<Mission> _activeMission;
  std::vector<Ref<Objective>> availableObjectives;
  Ref<Objective> objectiveDistance;
  Ref<Objective> objectiveCoins;
  Ref<Objective> objectiveHover;
};

}  // namespace dravik
