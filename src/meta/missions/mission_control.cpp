/*
 * Keeps one mission active at a time and carries its progress from one session to the next. The
 * authored missions hold the content, the saved records hold the progress, and identifiers join
 * the two. Refresh rebuilds the state from both files: it loads them, marks the missions, chooses
 * the active one, points the trackers at its open objectives and finishes it if everything is
 * claimed. During play the Submit methods compare against the trackers, and Complete writes
 * progress at once. The static methods work through instance, so OnCreated has to run before them.
 */
#include "meta/missions/mission_control.h"

#include <set>

#include "core/game_manager.h"
#include "engine/runtime/app.h"
#include "engine/scene/type.h"
#include "engine/storage/prefs.h"
#include "meta/missions/mission.h"
#include "meta/saves/save_file.h"
#include "meta/store/health_manager.h"

namespace dravik {
namespace {

constexpr SaveFile<SerializedMissions> kCompletedFile("CompletedMissions.dat");
constexpr SaveFile<SerializedActiveMission> kActiveFile("ActiveMission.dat");
constexpr std::string_view kPurchasedHoversKey = "PurchasedHovers";

SMission FreshRecord(const Mission& mission) {
  SMission record{mission.missionID, mission.missionName, {}};
  // Sets the identifier alone and keeps the order of the mission's objectives, which Knows checks
  // and ChooseActiveMission relies on when it pairs the two lists by index.
  for (const Ref<Objective>& objective : mission.objectives) record.sObjectives.push_back({objective->objectiveID});
  return record;
}

void Apply(const SObjective& saved, Objective& objective) {
  objective.IsCompleted = saved.isCompleted;
  objective.PercentComplete = saved.percentComplete;
  objective.isClaimed = saved.isClaimed;
}

bool WasPurchased(const std::string& hover) {
  return std::ranges::count(Prefs::GetStringArray(kPurchasedHoversKey), hover) > 0;
}

// Either source is enough: the list of purchases in the preferences, or the armor database.
bool OwnsHover(const std::string& hover) {
  return WasPurchased(hover) || HealthManager::instance->armorDatabase->Owns(hover);
}

}  // namespace

void MissionControl::Describe(Type<MissionControl>& type) {
  type.Field("missionData", &MissionControl::missionData).Required();
  type.Field("healthManager", &MissionControl::healthManager).Required();
  type.State("missions", &MissionControl::missions).State("completedMissions", &MissionControl::completedMissions);
  type.State("availableMissions", &MissionControl::availableMissions);
  type.State("activeMission", &MissionControl::activeMission).State("_activeMission", &MissionControl::_activeMission);
  type.State("availableObjectives", &MissionControl::availableObjectives);
  type.State("objectiveDistance", &MissionControl::objectiveDistance);
  type.State("objectiveCoins", &MissionControl::objectiveCoins)
      .State("objectiveHover", &MissionControl::objectiveHover);
  type.Method("GetActiveMissionData", &MissionControl::GetActiveMissionData);
  type.Method("GetActiveMission", &MissionControl::GetActiveMission);
  type.Method("GetAllMissions", &MissionControl::GetAllMissions);
  type.Method("GetCompletedMissions", &MissionControl::GetCompletedMissions);
  type.Method("ConsumeObjectiveReward", &MissionControl::ConsumeObjectiveReward);
  type.Method("Setup", &MissionControl::Setup).Method("SubmitDistance", &MissionControl::SubmitDistance);
  type.Method("SubmitCoins", &MissionControl::SubmitCoins).Method("SubmitHover", &MissionControl::SubmitHover);
  type.Method("CheckForNewMision", &MissionControl::CheckForNewMision);
  type.Method("CheatCompleteMission", &MissionControl::CheatCompleteMission);
}

void MissionControl::CheckContent() const {
  const std::vector<Ref<Mission>> list = missionData->GetAllInChildren<Mission>();
  if (list.empty()) throw BadContent("there are no missions");
  // Each completed mission opens one more group, beyond the one that needs no mission: 10 missions
  // take 11 groups.
  if (healthManager->hPDatabase->groups.size() != list.size() + 1) {
    throw BadContent("there must be one hit-point group more than there are missions");
  }
  std::set<std::string> identifiers;
  // Missions and objectives share one set, so a mission may not have an objective's identifier
  // either. Lookups stop at the first match and would never reach a duplicate.
  const auto expectUnique = [&](const std::string& id) {
    if (!identifiers.insert(id).second) throw BadContent(fmt::format("the identifier {} is used twice", id));
  };
  for (const Ref<Mission>& mission : list) {
    expectUnique(mission->missionID);
    for (const Ref<Objective>& objective : mission->objectives) {
      expectUnique(objective->objectiveID);
      const bool wantsHover = objective->objectiveType == ObjectiveType::Buy_Hover;
      // SubmitHover completes such an objective by the hover's name, so a name that the database
      // lacks is refused here.
      if (wantsHover && !healthManager->armorDatabase->Find(objective->objectName)) {
        throw BadContent(
            fmt::format("{} asks for the unknown hover {}", objective->objectiveID, objective->objectName));
      }
    }
  }
}

void MissionControl::Setup() {
  // Comes first, because the panel reads the active mission and the progress that Refresh copies
  // into its objectives.
  instance->Refresh();
  GameManager::instance->PopulateHomeScreenMission();
}

void MissionControl::SubmitDistance(float distance) {
  Ref<Objective>& tracker = instance->objectiveDistance;
  // The tracker is empty when the active mission has no open objective of this kind. Complete
  // empties it too, so later and larger totals of the same run change nothing. With howMany at
  // 500, a distance of 499 leaves no trace and 500 completes the objective.
  if (tracker && distance >= tracker->howMany) instance->Complete(tracker);
}

void MissionControl::SubmitCoins(int coins) {
  Ref<Objective>& tracker = instance->objectiveCoins;
  if (tracker && coins >= static_cast<int>(tracker->howMany)) instance->Complete(tracker);
}

void MissionControl::SubmitHover(const std::string& name) {
  // Remembers the purchase even when no objective asks for it now, so that a later mission wanting
  // this hover finds it owned. A name already in the list is not added again.
  if (!WasPurchased(name)) {
    std::vector<std::string> purchased = Prefs::GetStringArray(kPurchasedHoversKey);
    purchased.push_back(name);
    Prefs::SetStringArray(kPurchasedHoversKey, purchased);
  }
  Ref<Objective>& tracker = instance->objectiveHover;
  // Tests the hover that the objective wants, not the one just submitted: buying another hover
  // completes nothing unless the wanted one is already owned.
  if (!tracker || !OwnsHover(tracker->objectName)) return;
  instance->Complete(tracker);
  Setup();
}

// Zero for an objective outside the active mission, and for one whose reward has been consumed.
int MissionControl::PendingReward(const Objective& objective) {
  const SObjective* saved = instance->FindSaved(objective);
  return saved ? saved->pendingReward : 0;
}

// Pays nothing itself: the caller has to read PendingReward first, since it is zero afterwards.
// Only the saved record changes here; the objective's own isClaimed follows when a refresh applies
// the record.
void MissionControl::ConsumeObjectiveReward(Ref<Objective> objective) {
  SObjective* saved = instance->FindSaved(*objective);
  if (!saved) return;
  saved->pendingReward = 0;
  saved->isClaimed = true;
  kActiveFile.Write(instance->activeMission);
}

void MissionControl::CheckForNewMision() {
  if (!instance->_activeMission) return;
  // Claimed is what counts, not completed: a mission with two objectives claimed and the third
  // merely completed stays active.
  if (!std::ranges::all_of(instance->activeMission.sMission.sObjectives, &SObjective::isClaimed)) return;
  if (instance->FinishActiveMission()) GameManager::instance->ShowMissionCompleteWindow();
}

void MissionControl::CheatCompleteMission() {
  if (!App::IsDebugBuild() || !instance->_activeMission) return;
  // Ends the mission whatever its objectives' progress, and pays none of their rewards.
  instance->FinishActiveMission();
  GameManager::instance->PopulateHomeScreenMission();
}

void MissionControl::OnCreated() {
  instance = this;
  // Has to be filled before OnStarted calls Setup, because Load takes the first mission for a new
  // active file. CheckContent rules out an empty list.
  missions = missionData->GetAllInChildren<Mission>();
}

Ref<Mission> MissionControl::FindMission(std::string_view id) const {
  const auto found = std::ranges::find_if(missions, [&](Ref<Mission> mission) { return mission->missionID == id; });
  return found != missions.end() ? *found : nullptr;
}

// The pointer leads into activeMission and must not be kept past a call that replaces the record,
// such as ChooseActiveMission.
SObjective* MissionControl::FindSaved(const Objective& objective) {
  if (!_activeMission) return nullptr;
  std::vector<SObjective>& saved = activeMission.sMission.sObjectives;
  const auto found = std::ranges::find(saved, objective.objectiveID, &SObjective::objectiveID);
  return found != saved.end() ? &*found : nullptr;
}

// Accepts a record only if its mission exists and its objectives match the authored ones in
// number, order and identifier. Pending rewards may not be negative, and percentages must lie from
// 0 to 1.
bool MissionControl::Knows(const SMission& saved) const {
  const Ref<Mission> mission = FindMission(saved.missionID);
  return mission &&
         std::ranges::equal(saved.sObjectives, mission->objectives, [](const SObjective& record, Ref<Objective> task) {
           return record.objectiveID == task->objectiveID && record.pendingReward >= 0 && record.percentComplete >= 0 &&
                  record.percentComplete <= 1;
         });
}

// The order matters: marking needs the loaded files, choosing needs the marks, and the trackers
// need the chosen mission.
void MissionControl::Refresh() {
  Load();
  MarkMissions();
  ChooseActiveMission();
  SetTrackers();
  // Also retries a completion that could not be saved earlier, since the active file then still
  // holds the mission with all its objectives claimed.
  CheckForNewMision();
}

void MissionControl::Load() {
  completedMissions = kCompletedFile.ReadOrCreate({}, [this](const SerializedMissions& saved) {
    return std::ranges::all_of(saved.missions, [this](const SMission& record) { return Knows(record); });
  });
  activeMission = kActiveFile.ReadOrCreate({FreshRecord(*missions.front())}, [this](const auto& saved) {
    // An empty identifier is valid: FinishActiveMission writes one, and ChooseActiveMission then
    // picks the next mission.
    return saved.sMission.missionID.empty() || Knows(saved.sMission);
  });
}

// Resets the objectives of all missions to fully done or untouched, the active mission's included,
// so ChooseActiveMission has to run afterwards to put its real progress back.
void MissionControl::MarkMissions() {
  availableMissions = {};
  for (const Ref<Mission>& mission : missions) {
    const bool done = std::ranges::count(completedMissions.missions, mission->missionID, &SMission::missionID) > 0;
    mission->missionState = done ? MissionState::COMPLETE : MissionState::AVAILABLE;
    const SObjective progress{.isCompleted = done, .isClaimed = done, .percentComplete = done ? 1.0f : 0.0f};
    for (const Ref<Objective>& objective : mission->objectives) Apply(progress, *objective);
    if (!done) availableMissions.missions.push_back(FreshRecord(*mission));
  }
}

void MissionControl::ChooseActiveMission() {
  SMission& record = activeMission.sMission;
  _activeMission = FindMission(record.missionID);
  // The file still names a completed mission when the game was killed between the writes of the two files.
  if (!_activeMission || _activeMission->missionState == MissionState::COMPLETE) {
    // When nothing is available, the mission and the record's identifier both stay empty, which is
    // how the rest of the class knows that all is complete.
    _activeMission = nullptr;
    record.missionID.clear();
    if (availableMissions.missions.empty()) return;
    record = availableMissions.missions.front();
    availableMissions.missions.erase(availableMissions.missions.begin());
    _activeMission = FindMission(record.missionID);
  }

  _activeMission->missionState = MissionState::ACTIVE;
  for (size_t i = 0; i < record.sObjectives.size(); ++i) {
    // Indexing is sound because the record either passed Knows or came from FreshRecord.
    Objective& objective = *_activeMission->objectives[i];
    SObjective& saved = record.sObjectives[i];
    // Completes the objective without touching pendingReward, so a hover owned beforehand adds no
    // coins, while a reward already earned by buying it stays claimable.
    if (OwnsHover(objective.objectName)) {
      saved.isCompleted = true;
      saved.percentComplete = 1;
    }
    Apply(saved, objective);
  }
}

void MissionControl::SetTrackers() {
  availableObjectives.clear();
  objectiveCoins = objectiveDistance = objectiveHover = nullptr;
  if (!_activeMission) return;
  for (const Ref<Objective>& objective : _activeMission->objectives) {
    // Completed objectives get no tracker. Should two open ones share a kind, the later in the
    // list is tracked.
    if (objective->IsCompleted) continue;
    availableObjectives.push_back(objective);
    if (objective->objectiveType == ObjectiveType::Collect_Coins) objectiveCoins = objective;
    if (objective->objectiveType == ObjectiveType::Complete_Miles) objectiveDistance = objective;
    if (objective->objectiveType == ObjectiveType::Buy_Hover) objectiveHover = objective;
  }
}

void MissionControl::Complete(Ref<Objective>& tracker) {
  // Empties the tracker before the reward is added, so a repeated submission cannot add it twice.
  // The tracker must not be empty on entry; as it points into the active mission, FindSaved has a
  // record for it.
  Objective& objective = *std::exchange(tracker, nullptr);
  SObjective& saved = *FindSaved(objective);
  saved.isCompleted = true;
  saved.percentComplete = 1;
  saved.pendingReward = SaturatingAdd(saved.pendingReward, objective.reward);
  Apply(saved, objective);
  kActiveFile.Write(activeMission);
}

// Writes the completed file before the active one. If the game stops in between,
// ChooseActiveMission sees that the named mission is complete and moves on.
bool MissionControl::FinishActiveMission() {
  completedMissions.missions.push_back(activeMission.sMission);
  // Unless the mission is on disk as completed, the active file has to keep its progress.
  if (!kCompletedFile.Write(completedMissions)) {
    // Memory has to match the disk again, or MarkMissions would later count the mission as
    // complete.
    completedMissions.missions.pop_back();
    return false;
  }
  // Makes ChooseActiveMission take the next available mission. That choice is not written here;
  // until the next write, loading finds the empty identifier and chooses again.
  activeMission.sMission.missionID.clear();
  kActiveFile.Write(activeMission);
  MarkMissions();
  ChooseActiveMission();
  SetTrackers();
  return true;
}

}  // namespace dravik
