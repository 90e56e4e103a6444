/*
 * Registers the six colours of a mission panel by name; the game manager holds one such set for
 * each of the three mission states.
 */
#include "meta/missions/mission_colors.h"

#include "engine/scene/type.h"

namespace dravik {

void MissionColors::Describe(Type<MissionColors>& type) {
  type.Field("missionTitle", &MissionColors::missionTitle).Field("missionBG", &MissionColors::missionBG);
  type.Field("objectiveDescription", &MissionColors::objectiveDescription);
  type.Field("objectiveBG", &MissionColors::objectiveBG).Field("objectiveSlider", &MissionColors::objectiveSlider);
  type.Field("objectiveReward", &MissionColors::objectiveReward);
}

}  // namespace dravik
