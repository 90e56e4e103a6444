#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/content/node.h"

namespace device {

struct Score {
  std::string userId;
  std::int64_t value = 0;
  /// With its leaderboard's unit: "1,250 m".
  std::string formattedValue;
  std::string date;
};

struct Leaderboard {
  /// Keeps the best few different scores, the highest first.
  void Add(const std::string& userId, std::int64_t value, const std::string& date);

  std::string id, title, unit, icon;
  std::vector<Score> scores;
};

struct Achievement {
  enum class State { Hidden, Revealed, Unlocked };

  std::string id, title, description, icon;
  State state = State::Revealed;
  /// Increments unlock it when they add up to `steps`.
  int steps = 1, stepsDone = 0;
};

/// The leaderboards and achievements of content/tables/games_service.yaml, with what the player has reached in them.
struct GamesRecords {
  static GamesRecords Load();
  void Save() const;

  /// Null for an unknown id.
  Leaderboard* FindLeaderboard(std::string_view id);
  Achievement* FindAchievement(std::string_view id);

  std::string playerName;
  std::vector<Leaderboard> leaderboards;
  std::vector<Achievement> achievements;
};

}  // namespace device
