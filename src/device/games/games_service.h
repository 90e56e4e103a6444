#pragma once

#include <functional>
#include <optional>

#include "device/games/games_records.h"

namespace device {

struct Profile {
  std::string id, userName;
};

struct ScoreQuery {
  enum class Start { Top, CentredOnPlayer };
  enum class Collection { Public, Friends };
  enum class Span { Today, AllTime };

  std::string leaderboardId;
  Start start = Start::Top;
  int rows = 0;
  Collection collection = Collection::Public;
  Span span = Span::AllTime;
};

/// A games service with one player, kept in the data folder. Answers come on the main thread, before a later frame.
/// Every launch begins signed out, and while signed out nothing is kept or shown.
class GamesService {
 public:
  struct Configuration {
    bool debugLog = false;
  };

  explicit GamesService(std::string playerId);

  /// Signing in fails until this has been called.
  void Activate(Configuration value);
  void SignIn(std::function<void(bool succeeded)> answer);
  void SignOut();
  bool IsSignedIn() const { return signedIn; }

  void ReportScore(const std::string& leaderboardId, std::int64_t score);
  /// 0 reveals the achievement and 100 unlocks it.
  void ReportProgress(const std::string& achievementId, int percent);
  void Increment(const std::string& achievementId, int steps);

  void LoadScores(const ScoreQuery& query, std::function<void(const Leaderboard&)> answer);
  void LoadProfiles(const std::vector<std::string>& userIds, std::function<void(const std::vector<Profile>&)> answer);

  /// The service's own screens, over the game. Without an id, all the leaderboards.
  void ShowLeaderboards(const std::string& leaderboardId = {});
  void ShowAchievements();

 private:
  /// Null while signed out, and for an unknown id, which is logged as an error.
  Leaderboard* OpenLeaderboard(const std::string& id);
  Achievement* OpenAchievement(const std::string& id);
  void Trace(const std::string& line) const;

  GamesRecords records = GamesRecords::Load();
  std::string playerId;
  std::optional<Configuration> configuration;
  bool signedIn = false;
};

}  // namespace device
