/*
 * Checks PlayerClass against a table of hover and rank pairs with their expected classes.
 */
#include "core/difficulty.h"

#include <gtest/gtest.h>

namespace dravik {
namespace {

TEST(PlayerClass, TheFirstRuleThatFitsTheHoverOrTheRankHolds) {
  // Neighbouring ranks 12 and 13 with the same hover pin a step from 2 to 3.
  const struct {
    const char* hover;
    int rank, expected;
  } cases[] = {
      {"RUVOZIZEDED", 3, 0},   {"", 4, 1},
      {"RUVOZIZEDED", 12, 2},  {"RUVOZIZEDED", 13, 3},
      {"RUVOZIZEDED", 31, 6},  {"GATIMAAN", 33, 1},
      {"CHATUSHKON", 5, 1},    {"CHATUSHKON", 1, 6},
      {"UDANTASHTARI", 30, 3}, {"TIRYAKYAAN", 20, 4},
  };
  for (const auto& [hover, rank, expected] : cases)
    EXPECT_EQ(PlayerClass(hover, rank), expected) << hover << ' ' << rank;
}

}  // namespace
}  // namespace dravik
