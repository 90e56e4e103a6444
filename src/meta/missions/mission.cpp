/*
 * Describes missions and objectives by name, with authored content as fields and the player's
 * progress as state, and refuses a mission with the wrong number of objectives.
 */
#include "meta/missions/mission.h"

#include "engine/render/picture.h"
#include "engine/scene/type.h"
#include "meta/saves/save_records.h"

namespace dravik {

void Objective::Describe(Type<Objective>& type) {
  // Required because saved progress is matched to its objective by this identifier.
  type.Field("objectiveID", &Objective::objectiveID).Required();
  type.Field("objectiveType", &Objective::objectiveType).Field("howMany", &Objective::howMany);
  type.Field("objectName", &Objective::objectName).Field("description", &Objective::description);
  type.Field("reward", &Objective::reward).State("IsCompleted", &Objective::IsCompleted);
  type.State("PercentComplete", &Objective::PercentComplete).State("isClaimed", &Objective::isClaimed);
}

void Mission::Describe(Type<Mission>& type) {
  type.Field("missionID", &Mission::missionID).Required();
  type.Field("missionName", &Mission::missionName).Field("missionBadge", &Mission::missionBadge);
  type.Field("objectives", &Mission::objectives).State("missionState", &Mission::missionState);
}

void Mission::CheckContent() const {
  // Other code counts on this: MissionItem, for one, takes the row at index 2 for the last
  // objective.
  if (objectives.size() != SMission::kObjectiveCount) throw BadContent("a mission has exactly three objectives");
}

}  // namespace dravik
