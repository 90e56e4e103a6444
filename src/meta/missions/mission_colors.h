#pragma once

#include "core/prelude.h"

namespace dravik {

/// How a mission panel is coloured in one of the mission's states.
struct MissionColors {
  static void Describe(Type<MissionColors>& type);

  Color missionTitle;
  Color missionBG;
  Color objectiveDescription;
  Color objectiveBG;
  Color objectiveSlider;
  Color objectiveReward;
};

}  // namespace dravik
