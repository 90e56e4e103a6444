/*
 * Builds the leaderboards and achievements from the content table, lays the saved progress over
 * them, and writes that progress back. Titles, units and icons come from the table on each load,
 * so the saved file holds only ids, scores, states and steps. Scores pass through Leaderboard::Add
 * both when reported and when loaded, which keeps their order and number the same either way.
 */
#include "device/games/games_records.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

#include "device/records.h"
#include "engine/content/content.h"
#include "engine/storage/data_folder.h"

namespace device {
namespace {

using engine::Node;

constexpr std::string_view kFile = "games_service.yaml";
constexpr std::size_t kScoresKept = 5;

std::string WithThousands(std::int64_t value) {
  std::string digits = std::to_string(value);
  // Works from the right, so that an inserted comma does not move the places still to come:
  // 1250000 gets one at 4, then one at 1, and becomes 1,250,000. For a negative value the limit is
  // 1, which keeps -250 from becoming -,250.
  for (auto place = std::ssize(digits) - 3; place > (value < 0); place -= 3) digits.insert(place, 1, ',');
  return digits;
}

std::int64_t ReadScore(const Node& node) {
  const std::string& text = node.Text();
  std::int64_t value = 0;
  const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number that fits into 64 bits: "12x" stops before its end, and too
  // many digits set `problem`.
  if (problem != std::errc() || end != text.data() + text.size()) node.Fail("expected a score");
  return value;
}

GamesRecords ReadCatalogue() {
  const Node table = engine::Content::File("tables/games_service.yaml");
  table.AllowKeys({"playerName", "leaderboards", "achievements"});
  GamesRecords records{table.Require("playerName").Text()};
  for (const auto& [id, entry] : table["leaderboards"].Entries()) {
    entry.AllowKeys({"title", "unit", "icon"});
    records.leaderboards.push_back(
        {id, entry.Require("title").Text(), entry.Get<std::string>("unit", ""), entry.Require("icon").Text()});
  }
  for (const auto& [id, entry] : table["achievements"].Entries()) {
    entry.AllowKeys({"title", "description", "icon", "state", "steps"});
    records.achievements.push_back({id, entry.Require("title").Text(), entry.Require("description").Text(),
                                    entry.Require("icon").Text(), entry.Get("state", Achievement::State::Revealed),
                                    entry.Get("steps", 1)});
  }
  return records;
}

// Works on a copy, which Load assigns only when it is complete, so an error halfway through does
// not leave half of the progress in the records.
GamesRecords WithProgress(GamesRecords records, const Node& saved) {
  saved.AllowKeys({"scores", "achievements"});
  for (const Node& score : saved["scores"].Items()) {
    // A saved id that the table no longer has is skipped, and is gone from the file after the next
    // Save.
    if (Leaderboard* board = records.FindLeaderboard(score.Require("id").Text())) {
      board->Add(score.Require("user").Text(), ReadScore(score.Require("value")), score.Require("date").Text());
    }
  }
  for (const Node& progress : saved["achievements"].Items()) {
    if (Achievement* achievement = records.FindAchievement(progress.Require("id").Text())) {
      achievement->state = progress.Require("state").As<Achievement::State>();
      // The table may now ask for fewer steps than were saved: 8 saved steps of an achievement
      // with 5 count as 5.
      achievement->stepsDone = std::clamp(progress.Require("steps").As<int>(), 0, achievement->steps);
    }
  }
  return records;
}

template <class Record>
Record* FindById(std::vector<Record>& records, std::string_view id) {
  // The result points into the vector, so it holds only until records are added or removed.
  const auto found = std::ranges::find(records, id, &Record::id);
  return found == records.end() ? nullptr : &*found;
}

}  // namespace

void Leaderboard::Add(const std::string& userId, std::int64_t value, const std::string& date) {
  // The scores descend, so this finds the first one that is not above `value`. With 900, 700 and
  // 500, a 600 goes in before the 500, while a second 700 is dropped and the earlier entry keeps
  // its date.
  const auto place = std::ranges::lower_bound(scores, value, std::greater(), &Score::value);
  if (place != scores.end() && place->value == value) return;
  scores.insert(place, {userId, value, WithThousands(value) + unit, date});
  // A sixth score falls off the end. One below five others is inserted last and cut again here.
  scores.resize(std::min(scores.size(), kScoresKept));
}

GamesRecords GamesRecords::Load() {
  GamesRecords records = ReadCatalogue();
  ReadRecord(kFile, [&records](const Node& saved) { records = WithProgress(records, saved); });
  return records;
}

void GamesRecords::Save() const {
  std::string text = "scores:\n";
  for (const Leaderboard& board : leaderboards) {
    for (const Score& score : board.scores) {
      text += fmt::format("  - {{id: {}, user: {}, value: {}, date: {}}}\n", Quoted(board.id), Quoted(score.userId),
                          score.value, Quoted(score.date));
    }
  }
  text += "achievements:\n";
  for (const Achievement& achievement : achievements) {
    // `steps` in the saved file is the number done, unlike in the table, where it is the number
    // needed.
    text += fmt::format("  - {{id: {}, state: {}, steps: {}}}\n", Quoted(achievement.id),
                        engine::EnumName(achievement.state), achievement.stepsDone);
  }
  engine::DataFolder::Write(kFile, text);
}

Leaderboard* GamesRecords::FindLeaderboard(std::string_view id) { return FindById(leaderboards, id); }

Achievement* GamesRecords::FindAchievement(std::string_view id) { return FindById(achievements, id); }

}  // namespace device
