#pragma once

#include "device/games/games_records.h"
#include "device/screens/device_screen.h"

namespace device {

/// The games service's leaderboards, side by side.
class LeaderboardsScreen final : public DeviceScreen {
 public:
  static void Describe(Type<LeaderboardsScreen>& type);

  static void Show(const std::string& playerName, const std::vector<Leaderboard>& leaderboards);

 private:
  Ref<SceneObject> list, boardTemplate, rowTemplate;
};

/// The games service's achievements.
class AchievementsScreen final : public DeviceScreen {
 public:
  static void Describe(Type<AchievementsScreen>& type);

  static void Show(const std::vector<Achievement>& achievements);

 private:
  Ref<SceneObject> list, unlockedTemplate, lockedTemplate, hiddenTemplate;
  Ref<engine::Label> tally;
};

}  // namespace device
