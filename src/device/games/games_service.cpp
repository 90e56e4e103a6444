/*
 * Answers the game's calls about scores, achievements and profiles from records kept on the
 * device. SignIn must succeed before the records can be reached, and that needs an earlier
 * Activate. Reports change the records and save them within the call, while answers and screens
 * are posted to the runtime and come later.
 */
#include "device/games/games_service.h"

#include <algorithm>

#include "device/screens/games_screens.h"
#include "device/settings.h"
#include "engine/base/log.h"
#include "engine/runtime/runtime.h"
#include "engine/time/calendar.h"

namespace device {
namespace {

using engine::Log;
using engine::Runtime;

constexpr int kComplete = 100;

std::string Today() { return engine::Calendar::Now().DateText(); }

template <class Record>
Record* Known(Record* record, const std::string& id) {
  if (!record) Log::Error("The games service does not know the id {}", id);
  return record;
}

}  // namespace

GamesService::GamesService(std::string playerId) : playerId(std::move(playerId)) {}

void GamesService::Activate(Configuration value) { configuration = value; }

void GamesService::SignIn(std::function<void(bool)> answer) {
  Runtime::Post([this, answer = std::move(answer)] {
    // Evaluated when the posted task runs, so a configuration that arrives after SignIn but before
    // the task still counts.
    signedIn = configuration && Settings::Current().signInSucceeds;
    Trace(signedIn ? "signed in" : "the sign-in failed");
    answer(signedIn);
  });
}

void GamesService::SignOut() {
  signedIn = false;
  Trace("signed out");
}

void GamesService::ReportScore(const std::string& leaderboardId, std::int64_t score) {
  Leaderboard* board = OpenLeaderboard(leaderboardId);
  if (!board) return;
  Trace(fmt::format("score {} for {}", score, board->title));
  board->Add(playerId, score, Today());
  records.Save();
}

void GamesService::ReportProgress(const std::string& achievementId, int percent) {
  Achievement* achievement = OpenAchievement(achievementId);
  if (!achievement) return;
  Trace(fmt::format("progress {} for {}", percent, achievement->title));
  const auto reached = percent >= kComplete ? Achievement::State::Unlocked : Achievement::State::Revealed;
  // The states compare in the order Hidden, Revealed, Unlocked, and progress only moves forward:
  // 50 percent reveals a hidden achievement but leaves an unlocked one alone.
  if (reached <= achievement->state) return;
  achievement->state = reached;
  records.Save();
}

void GamesService::Increment(const std::string& achievementId, int steps) {
  Achievement* achievement = OpenAchievement(achievementId);
  if (!achievement) return;
  // The clamp keeps `stepsDone` between its old value and the goal. With 3 of 5 steps done, an
  // increment of 4 adds 2, and a negative one adds nothing.
  achievement->stepsDone += std::clamp(steps, 0, achievement->steps - achievement->stepsDone);
  if (achievement->stepsDone == achievement->steps) achievement->state = Achievement::State::Unlocked;
  records.Save();
}

void GamesService::LoadScores(const ScoreQuery& query, std::function<void(const Leaderboard&)> answer) {
  const Leaderboard* board = OpenLeaderboard(query.leaderboardId);
  // When signed out, or for an unknown id, `answer` is not called.
  if (!board) return;
  Trace(fmt::format("loading the {} scores of {}", engine::EnumName(query.collection), board->title));
  // With one player, neither the start nor the collection makes a difference.
  Leaderboard page = *board;
  if (query.span == ScoreQuery::Span::Today) {
    // Filters a copy, so the older scores stay in the records. Dates are compared as text, in the
    // form in which ReportScore stored them.
    std::erase_if(page.scores, [](const Score& score) { return score.date != Today(); });
  }
  // Limited to the scores there are, since a larger size would add blank ones: 25 rows of 3 scores
  // give 3.
  page.scores.resize(std::clamp<int>(query.rows, 0, page.scores.size()));
  Runtime::Post([page = std::move(page), answer = std::move(answer)] { answer(page); });
}

void GamesService::LoadProfiles(const std::vector<std::string>& userIds,
                                std::function<void(const std::vector<Profile>&)> answer) {
  std::vector<Profile> profiles;
  // Only the player's own profile is known. Other ids are left out, and when signed out the answer
  // is an empty list.
  if (signedIn && std::ranges::count(userIds, playerId) > 0) profiles.push_back({playerId, records.playerName});
  Runtime::Post([profiles = std::move(profiles), answer = std::move(answer)] { answer(profiles); });
}

void GamesService::ShowLeaderboards(const std::string& leaderboardId) {
  // An empty id stands for all leaderboards, so it is not looked up. An unknown one opens no
  // screen.
  if (!signedIn || (!leaderboardId.empty() && !OpenLeaderboard(leaderboardId))) return;
  std::vector<Leaderboard> shown = records.leaderboards;
  if (!leaderboardId.empty()) std::erase_if(shown, [&](const Leaderboard& board) { return board.id != leaderboardId; });
  // The list is copied into the task, but the player's name is read when the task runs, so the
  // service must still exist then.
  Runtime::Post([this, shown] { LeaderboardsScreen::Show(records.playerName, shown); });
}

void GamesService::ShowAchievements() {
  if (signedIn) Runtime::Post([this] { AchievementsScreen::Show(records.achievements); });
}

Leaderboard* GamesService::OpenLeaderboard(const std::string& id) {
  // Being signed out gives null without an error in the log. Only an id that is looked up and not
  // found is logged.
  return signedIn ? Known(records.FindLeaderboard(id), id) : nullptr;
}

Achievement* GamesService::OpenAchievement(const std::string& id) {
  return signedIn ? Known(records.FindAchievement(id), id) : nullptr;
}

void GamesService::Trace(const std::string& line) const {
  // Nothing is traced before Activate has supplied a configuration.
  if (configuration && configuration->debugLog) Log::Info("Games service: {}", line);
}

}  // namespace device
