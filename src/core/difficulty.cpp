/*
 * Looks up the row of the difficulty table that the run is in, and sorts players into classes by
 * their hover and rank.
 */
#include "core/difficulty.h"

#include <limits>

#include "core/game_manager.h"
#include "engine/scene/type.h"

namespace dravik {
namespace {

// The default rank range, 1 to 0, is empty, so a rule without ranks can match by hover alone.
struct ClassRule {
  std::string_view hover;
  int playerClass;
  int lowestRank = 1, highestRank = 0;
};

/// The first rule that fits either the hover or the rank holds.
constexpr ClassRule kClassRules[] = {
    {"GATIMAAN", 1},     {"LAAL VIMAAN", 1, 4, 6}, {"PUSHPAK", 2, 7, 12},
    {"UDANTASHTARI", 3}, {"NEELYAAN", 3, 13, 18},  {"DRUTYAAN", 4, 19, 24},
    {"TIRYAKYAAN", 5},   {"BAGHYAAN", 5, 25, 30},  {"CHATUSHKON", 6, 31, std::numeric_limits<int>::max()},
};

}  // namespace

void Difficulty::Describe(Type<Difficulty>& type) {
  type.Field("name", &Difficulty::name)
      .Field("difficultyRating", &Difficulty::difficultyRating)
      .Field("durationOfDifficulty", &Difficulty::durationOfDifficulty)
      .Field("playerSpeed", &Difficulty::playerSpeed);
}

void DifficultyData::Describe(Type<DifficultyData>& type) { type.Field("difficulty", &DifficultyData::difficulty); }

const Difficulty& DifficultyData::GetDifficulty() const {
  // Past the last row the run stays on it: with 10 rows, difficulty 12 gives row 9. With an empty
  // table at() throws, as there is no row to give.
  return difficulty.at(std::min<std::size_t>(GameManager::GameDifficulty(), difficulty.size() - 1));
}

void DifficultyPattern::Describe(Type<DifficultyPattern>& type) {
  type.Field("patterns", &DifficultyPattern::patterns);
}

int PlayerClass(std::string_view hover, int rank) {
  for (const ClassRule& rule : kClassRules) {
    // Table order settles conflicts: TIRYAKYAAN with rank 5 meets the range 4 to 6 first and gives
    // class 1; with rank 3 it gives 5.
    if (hover == rule.hover || (rank >= rule.lowestRank && rank <= rule.highestRank)) return rule.playerClass;
  }
  // Reached by an unlisted hover with a rank below 4.
  return 0;
}

}  // namespace dravik
