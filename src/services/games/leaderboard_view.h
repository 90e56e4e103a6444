#pragma once

#include "core/prelude.h"

namespace dravik {

/// One row of a leaderboard inside the game.
class LeaderBoardRow final : public Component {
 public:
  static void Describe(Type<LeaderBoardRow>& type);

  Ref<Label> Rank() const { return rank; }
  Ref<Label> Name() const { return playerName; }
  Ref<Label> Score() const { return score; }
  Ref<Image> Avatar() const { return avatar; }
  /// Empties the row.
  void Disable();

 private:
  Ref<Label> rank, playerName, score;
  Ref<Image> avatar;
};

/// Holds the rows of that leaderboard.
class GameCenterControl final : public Component {
 public:
  static void Describe(Type<GameCenterControl>& type);

 private:
  std::vector<Ref<LeaderBoardRow>> rows;
  Asset<Picture> defaulttexture;
};

/// Markers for the objects of that leaderboard.
class GameCenterLogin final : public Component {};
class LeaderboardItem final : public Component {};

}  // namespace dravik
