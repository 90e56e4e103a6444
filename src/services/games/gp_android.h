#pragma once

#include <functional>

#include "core/prelude.h"
#include "device/games/games_service.h"

namespace dravik {

/// The game's side of the games service: the home screen's sign-in buttons, and the reports of scores and achievements,
/// which do nothing while signed out.
class GPAndroid final : public Component {
 public:
  static constexpr std::string_view kApprovedLoginKey = "PlayerApprovedLogin";
  static inline Ref<GPAndroid> instance;
  static void Describe(Type<GPAndroid>& type);

  void Login();
  void Logout();
  static bool IsLoggedin();

  static void ShowAchievements();
  static void ShowLeaderboards();
  static void ShowLeaderboard(const std::string& leaderboardId);
  void LoadPublicLeaderboard(Ref<Toggle> toggle);
  void LoadFriendLeaderboard(Ref<Toggle> toggle);

  static void ReportScore(const std::string& leaderboardId, int playerScore);
  static void UnlockAchievement(const std::string& achievementId);
  static void RevealAchievement(const std::string& achievementId);
  static void IncrementAchievement(const std::string& achievementId, int steps);

  // A leaderboard inside the game, which no screen shows so far.
  void LoadUsersAndDisplay(const device::Leaderboard& leaderboard);
  /// A row whose download fails keeps its picture.
  Routine GetUserImage(std::vector<Ref<SceneObject>> rows, std::vector<device::Profile> profiles);
  void CleanLbElements() {}
  void LoadSpecificUsersAndDisplay(const std::vector<device::Score>& /*scores*/, bool /*willLoadImages*/) {}
  void PopulateCustomLeaderBoard() {}

  /// The ids that the games service has issued.
  std::string distanceLeaderboard, coinsLeaderboard;
  std::array<std::string, 8> achievements;

 private:
  void OnCreated() override { instance = this; }
  void OnLoginAnswered(bool succeeded);
  void LoginSuccess();
  void MoveMissionPopUp(float x);
  void LoadPublicLbData() { LoadLbData(device::ScoreQuery::Collection::Public); }
  void LoadFriendLbData() { LoadLbData(device::ScoreQuery::Collection::Friends); }
  void LoadLbData(device::ScoreQuery::Collection collection);
  void DisplayUsers(const device::Leaderboard& leaderboard, const std::vector<device::Profile>& profiles);
  Routine CheckConnection(std::function<void(bool)> onResult);
  Routine HideError();

  Ref<SceneObject> loginButton, homeLoading, homeError, afterLoginButtons;
  Ref<SceneObject> lbElement;
  std::string userImage;
};

}  // namespace dravik
