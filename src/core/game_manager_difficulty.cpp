/*
 * Makes a run harder the longer it is played. The difficulty table is divided by player class,
 * each class starting `kRowsPerClass` rows after the one before; TickDifficulty adds up the
 * playing time, and ManageDifficulty turns it into a row and announces the change. The durations
 * must be summed before the first tick.
 */
#include "core/difficulty.h"
#include "core/game_manager.h"
#include "core/gstrings.h"
#include "core/level/level_manager.h"
#include "engine/scene/type.h"
#include "engine/storage/prefs.h"
#include "meta/popups/info_popup.h"
#include "meta/store/health_manager.h"

namespace dravik {
namespace {

constexpr float kTickSeconds = 10;

}  // namespace

void GameManager::DescribeDifficulty(Type<GameManager>& type) {
  type.Field("difficultyData", &GameManager::difficultyData).Required();
  type.Field("Difficultys", &GameManager::Difficultys).Required();
  type.State("difficulty", &GameManager::difficulty)
      .Property("Difficulty", &GameManager::Difficulty)
      .Property("GameDifficulty", &GameManager::GameDifficulty)
      .State("difficultyDurations", &GameManager::difficultyDurations)
      .State("playTime", &GameManager::playTime)
      .State("playerID", &GameManager::playerID)
      .State("difficultyRating", &GameManager::difficultyRating)
      .State("difficulty_pattern", &GameManager::difficulty_pattern)
      .State("difficulty_pattern_two", &GameManager::difficulty_pattern_two)
      .Method("ResetDifficulty", &GameManager::ResetDifficulty)
      .Method("GamePlayerID", &GameManager::GamePlayerID);
}

void GameManager::CheckContent() const {
  if (Difficultys->IsActive()) throw BadContent("the root under which the patterns rest must be inactive");
  // The last class needs only its first row to exist, hence the + 1; ManageDifficulty stops at the
  // end of the table.
  constexpr int kRowsNeeded = DifficultyData::kHighestClass * DifficultyData::kRowsPerClass + 1;
  if (std::ssize(difficultyData->difficulty) < kRowsNeeded) {
    throw BadContent(fmt::format("the difficulty table needs {} rows, so that every class has a start", kRowsNeeded));
  }
}

int GameManager::DifficultyRating() { return Difficulty().GetDifficulty().difficultyRating; }

void GameManager::ResetDifficulty() {
  playTime = 0;
  difficulty = FirstRow();
  difficultyRating = 0;
}

void GameManager::GamePlayerID() {
  const int rank = HealthManager::instance->hPDatabase->activeHPLevel.rank;
  playerID = PlayerClass(Prefs::GetString(GStrings::ActiveDravikName), rank);
}

int GameManager::FirstRow() const { return playerID * DifficultyData::kRowsPerClass; }

// Stores running totals: durations of 20, 30 and 40 become 20, 50 and 90. It appends, so it must
// run only once for each table.
void GameManager::SumDifficultyDurations() {
  int total = 0;
  for (const auto& row : difficultyData->difficulty) difficultyDurations.push_back(total += row.durationOfDifficulty);
}

// The two ranges do not overlap, so the walks begin at different entries.
void GameManager::StartPatternWalks() {
  difficulty_pattern = Random::Range(0, 4);
  difficulty_pattern_two = Random::Range(5, 7);
}

// Runs without end and looks at the state only once per tick: a tick that falls in a pause, a menu
// or a boss fight adds no time, and one in play adds the full 10 seconds.
Routine GameManager::TickDifficulty() {
  for (;;) {
    if (gameState == GAMESTATE::Playing) ManageDifficulty();
    co_await Seconds(kTickSeconds);
  }
}

void GameManager::ManageDifficulty() {
  playTime += kTickSeconds;
  const auto begin = difficultyDurations.begin(), end = difficultyDurations.end();
  // Past the end of the table the row stays, but every tick counts as a change: the hero keeps speeding up.
  if (const auto reached = std::find_if(begin, end, [this](int total) { return playTime < total; }); reached != end) {
    // With totals of 20, 50 and 90, a time of 20 is no longer below the first total and gives step
    // 1, which is then counted from the class's first row. The cap keeps the highest classes
    // inside the table.
    const int row = static_cast<int>(std::min(reached - begin + FirstRow(), end - begin - 1));
    if (std::exchange(difficulty, row) == row) return;
  }
  if (!OnDifficultyChanged.HasSubscribers()) return;
  OnDifficultyChanged.Raise();
  if (!levelManager->WillShowTutorial()) ShowSpeed("Speed Increased!");
}

}  // namespace dravik
