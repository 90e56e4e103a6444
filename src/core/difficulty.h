#pragma once

#include "core/prelude.h"

namespace dravik {

/// One row of the difficulty table.
struct Difficulty {
  static void Describe(Type<Difficulty>& type);

  std::string name = "Difficulty";
  /// Which list of obstacle patterns to draw from.
  int difficultyRating = 0;
  /// In seconds of play.
  int durationOfDifficulty = 0;
  float playerSpeed = 0;
};

struct DifficultyData {
  /// Each player class starts this many rows further down.
  static constexpr int kRowsPerClass = 3;
  static constexpr int kHighestClass = 6;

  static void Describe(Type<DifficultyData>& type);

  /// The row that the run is in.
  const Difficulty& GetDifficulty() const;

  std::vector<Difficulty> difficulty;
};

/// The obstacle patterns of one rating.
struct DifficultyPattern {
  static void Describe(Type<DifficultyPattern>& type);

  std::vector<Ref<SceneObject>> patterns;
};

/// The class, from 0 to kHighestClass, of a player with that hover and that hit-point rank.
int PlayerClass(std::string_view hover, int rank);

}  // namespace dravik
