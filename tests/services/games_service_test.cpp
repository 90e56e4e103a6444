/*
 * Runs the games service on a simulated phone and checks the records that it saves and the labels
 * that it fills. SignIn comes first wherever a report should count, and some tests report before
 * it to see the call ignored. GamesRecords::Load reads the saved records afresh each time.
 */
#include "engine/render/picture.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "services/games/gp_android.h"
#include "services/games/leaderboard_view.h"
#include "support/device_test.h"

namespace dravik {
namespace {

using device::Achievement;
using device::GamesRecords;

constexpr const char* kBoard = "DrvkBoardDistance1";
constexpr const char* kFeat = "DrvkFeatMarathon01";

class GamesServiceTest : public device::DeviceTest {
 protected:
  void SignIn() {
    phone->games.Activate({});
    phone->games.SignIn([](bool) {});
    // The frame lets the sign-in take effect before the test goes on.
    Frames(1);
  }
};

TEST_F(GamesServiceTest, KeepsTheFiveBestScoresAndEveryUnlockAcrossLaunches) {
  // Sent before signing in, this score must not turn up among the best.
  GPAndroid::ReportScore(kBoard, 9999);
  SignIn();
  for (const int score : {300, 1250, 300, 100, 700, 200, 400}) GPAndroid::ReportScore(kBoard, score);
  GPAndroid::UnlockAchievement(kFeat);
  Relaunch();
  SignIn();
  // Revealing it after the unlock must not take it back to Revealed.
  GPAndroid::RevealAchievement(kFeat);

  GamesRecords records = GamesRecords::Load();
  std::vector<std::string> scores;
  for (const device::Score& score : records.FindLeaderboard(kBoard)->scores) scores.push_back(score.formattedValue);
  // The second 300 does not take a place of its own, so 200 still makes the five and only 100
  // drops out.
  EXPECT_EQ(scores, (std::vector<std::string>{"1,250 m", "700 m", "400 m", "300 m", "200 m"}));
  EXPECT_EQ(records.FindAchievement(kFeat)->state, Achievement::State::Unlocked);
}

TEST_F(GamesServiceTest, ANameFromTheServiceIsNotTakenForMarkup) {
  Load(R"(
    Games: {components: {GPAndroid: {lbElement: {children: {TextName: {label: {fit: true}}}}}}}
    Bare: {label: {text: "**unk_x**", fit: true}})");
  SignIn();
  // If the tags were obeyed, the name would come out about as wide as Bare, which holds the same
  // text without them.
  GPAndroid::instance->LoadUsersAndDisplay({.scores = {{.userId = "<color=#FF0000>x</color>"}}});
  Frames(1);

  const auto widthOf = [](const char* name) { return Scene::Find(name)->Get<Label>()->FitSize({0, 40}).x; };
  EXPECT_GT(widthOf("TextName"), 2 * widthOf("Bare")) << "the tags take room, as letters do";
}

TEST_F(GamesServiceTest, IncrementsUnlockAnAchievementOnlyWhileSignedIn) {
  const auto savedState = [] { return GamesRecords::Load().FindAchievement(kFeat)->state; };
  GPAndroid::IncrementAchievement(kFeat, 1);
  SignIn();
  // A negative step reveals the achievement but does not unlock it.
  GPAndroid::IncrementAchievement(kFeat, -1);
  EXPECT_EQ(savedState(), Achievement::State::Revealed);
  GPAndroid::IncrementAchievement(kFeat, std::numeric_limits<int>::max());
  EXPECT_EQ(savedState(), Achievement::State::Unlocked);
}

TEST_F(GamesServiceTest, ADisabledRowIsEmpty) {
  Load(R"(
    Networks: {components: {ChartBoostControl: , UAd: }}
    Board:
      components: {GameCenterLogin: , GameCenterControl: {rows: [Row], defaulttexture: icons/friend}}
      children:
        Row:
          components: {LeaderboardItem: , LeaderBoardRow: {rank: Rank, playerName: Name, score: Score, avatar: Avatar}}
          children:
            Rank: {label: {text: "1"}}
            Name: {label: {text: Pumo}}
            Score: {label: {text: "300"}}
            Avatar: {image: {picture: icons/friend}})");
  Frames(1);
  const Ref<LeaderBoardRow> row = Scene::FindFirst<LeaderBoardRow>();
  // Shows that the row had text to lose, so that the empty labels below are the work of Disable.
  EXPECT_EQ(row->Name()->Text(), "Pumo");
  row->Disable();
  for (const Ref<Label>& label : {row->Rank(), row->Name(), row->Score()}) EXPECT_EQ(label->Text(), "");
  // The picture goes too, and the board's defaulttexture does not take its place.
  EXPECT_FALSE(row->Avatar()->GetPicture());
}

}  // namespace
}  // namespace dravik
