/*
 * Fills a panel with one mission: its name, colours and badge, and a row for each objective.
 * ShowActiveMission asks MissionControl what to show and hands it to SetMission, which passes each
 * objective to its row. The rows' targets then serve WantedHover and ClaimAllObjectives, so those
 * two act on what the panel shows last.
 */
#include "meta/missions/mission_item.h"

#include "core/game_manager.h"
#include "engine/runtime/app.h"
#include "engine/scene/type.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "meta/missions/mission_control.h"
#include "meta/missions/objective_item.h"
#include "meta/store/health_manager.h"

namespace dravik {
namespace {

const MissionColors& ColorsOf(MissionState state) {
  const GameManager& game = *GameManager::instance;
  if (state == MissionState::COMPLETE) return game.missionCompletedColor;
  return state == MissionState::ACTIVE ? game.missionActiveColor : game.missionAvailableColor;
}

}  // namespace

void MissionItem::Describe(Type<MissionItem>& type) {
  type.Field("objectiveItems", &MissionItem::objectiveItems).Required();
  type.Field("textMissionName", &MissionItem::textMissionName).Field("missionBG", &MissionItem::missionBG);
  type.Field("imageBadge", &MissionItem::imageBadge).Field("allComplete", &MissionItem::allComplete);
  type.Field("buttonCheat", &MissionItem::buttonCheat).State("completedObjectives", &MissionItem::completedObjectives);
  type.Method("ShowActiveMission", &MissionItem::ShowActiveMission);
  type.Method("ClaimAllObjectives", &MissionItem::ClaimAllObjectives);
}

void MissionItem::SetMission(MissionState state, const std::string& name,
                             const std::vector<Ref<Objective>>& objectives) {
  const MissionColors& colors = ColorsOf(state);
  textMissionName->SetText(name);
  textMissionName->SetColor(colors.missionTitle);
  missionBG->SetColor(colors.missionBG);
  allComplete->SetActive(objectives.empty());

  completedObjectives = 0;
  for (size_t i = 0; i < objectiveItems.size(); ++i) {
    ObjectiveItem& row = *objectiveItems[i];
    // A hidden row must not keep an old objective, since WantedHover and the row's claim both act
    // on whatever it targets.
    row.targetObjective = nullptr;
    row.Object().SetActive(i < objectives.size());
    if (i >= objectives.size()) continue;
    row.SetObjective(objectives[i]);
    row.SetColors(colors);
    // The count covers the rows before this one. If the first two are complete, it is 2 when i is
    // 2, and an open third objective brings the offer; an open first or second one never does.
    const bool onlyLastIsLeft = i == 2 && completedObjectives == 2 && !objectives[i]->IsCompleted;
    row.ShowSkipOffer(onlyLastIsLeft);
    if (objectives[i]->IsCompleted) ++completedObjectives;
  }
}

void MissionItem::ShowActiveMission() {
  if (const Ref<Mission> mission = MissionControl::GetActiveMissionData()) {
    SetMission(mission->missionState, mission->missionName, mission->objectives);
    imageBadge->SetPicture(mission->missionBadge);
  } else {
    // The empty list hides all rows and turns on allComplete; the badge stays that of the last
    // mission.
    SetMission(MissionState::COMPLETE, "All missions complete!", {});
    imageBadge->SetPicture(MissionControl::GetAllMissions().back()->missionBadge);
  }
}

void MissionItem::ClaimAllObjectives() {
  const Ref<Mission> mission = MissionControl::GetActiveMissionData();
  for (const Ref<ObjectiveItem>& row : objectiveItems) {
    // A claim may complete the mission early, and the rows then show the next one.
    if (MissionControl::GetActiveMissionData() != mission) return;
    // The hover comes before the last row's claim, because that claim may put the next mission in
    // the rows, and WantedHover would then name a different hover.
    if (row == objectiveItems.back() && WantedHover()) PurchaseArmor(*WantedHover());
    row->ClaimObjectiveReward();
  }
}

void MissionItem::PurchaseArmor(const ArmorLevel& level) {
  GameManager::TDLog_Homescreen("PurchaseHover_" + level.name);
  HealthManager::instance->armorDatabase->Grant(level.rank);
}

// Null in two cases: the last row shows no objective, or its objectName is not in the armor
// database.
const ArmorLevel* MissionItem::WantedHover() const {
  const Ref<Objective> objective = objectiveItems.back()->targetObjective;
  return objective ? HealthManager::instance->armorDatabase->Find(objective->objectName) : nullptr;
}

void MissionItem::OnCreated() {
  // The cheat button is optional, and exists past this point only in debug builds.
  if (buttonCheat && !App::IsDebugBuild()) buttonCheat->Destroy();
}

}  // namespace dravik
