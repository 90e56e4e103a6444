#include "device/screens/games_screens.h"

#include <fmt/core.h>

#include "engine/render/picture.h"
#include "engine/scene/type.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace device {
namespace {

void SetText(SceneObject& object, std::string_view child, std::string_view text) {
  object.Find(child)->Get<engine::Label>()->SetPlainText(text);
}

void SetIcon(SceneObject& object, const std::string& picture) {
  object.Find("Icon")->Get<engine::Image>()->SetPicture(engine::Asset<engine::Picture>::Named(picture));
}

}  // namespace

void LeaderboardsScreen::Describe(Type<LeaderboardsScreen>& type) {
  type.Field("list", &LeaderboardsScreen::list).Required();
  type.Field("boardTemplate", &LeaderboardsScreen::boardTemplate).Required();
  type.Field("rowTemplate", &LeaderboardsScreen::rowTemplate).Required();
  type.Method("Close", &LeaderboardsScreen::Close);
}

void LeaderboardsScreen::Show(const std::string& playerName, const std::vector<Leaderboard>& leaderboards) {
  const LeaderboardsScreen& screen = Open<LeaderboardsScreen>("LeaderboardsScreen");
  for (const Leaderboard& leaderboard : leaderboards) {
    SceneObject& board = screen.boardTemplate->Copy(screen.list);
    board.SetName(leaderboard.title);
    SetText(board, "Title", leaderboard.title);
    SetIcon(board, leaderboard.icon);
    board.Find("Empty")->SetActive(leaderboard.scores.empty());
    int rank = 0;
    for (const Score& score : leaderboard.scores) {
      SceneObject& row = screen.rowTemplate->Copy(board.Find("Rows"));
      row.SetName(std::to_string(++rank));
      row.Find("Crown")->SetActive(rank == 1);
      SetText(row, "Rank", row.Name());
      SetText(row, "Name", playerName);
      SetText(row, "Date", score.date);
      SetText(row, "Score", score.formattedValue);
    }
  }
}

void AchievementsScreen::Describe(Type<AchievementsScreen>& type) {
  type.Field("list", &AchievementsScreen::list).Required();
  type.Field("unlockedTemplate", &AchievementsScreen::unlockedTemplate).Required();
  type.Field("lockedTemplate", &AchievementsScreen::lockedTemplate).Required();
  type.Field("hiddenTemplate", &AchievementsScreen::hiddenTemplate).Required();
  type.Field("tally", &AchievementsScreen::tally).Required();
  type.Method("Close", &AchievementsScreen::Close);
}

void AchievementsScreen::Show(const std::vector<Achievement>& achievements) {
  const AchievementsScreen& screen = Open<AchievementsScreen>("AchievementsScreen");
  int unlocked = 0;
  for (const Achievement& achievement : achievements) {
    if (achievement.state == Achievement::State::Hidden) {
      screen.hiddenTemplate->Copy(screen.list);
      continue;
    }
    const bool isUnlocked = achievement.state == Achievement::State::Unlocked;
    unlocked += isUnlocked;
    SceneObject& card = (isUnlocked ? screen.unlockedTemplate : screen.lockedTemplate)->Copy(screen.list);
    SetText(card, "Title", achievement.title);
    SetText(card, "Description", achievement.description);
    SetIcon(card, achievement.icon);
  }
  screen.tally->SetText(fmt::format("{} of {} unlocked", unlocked, achievements.size()));
}

}  // namespace device
