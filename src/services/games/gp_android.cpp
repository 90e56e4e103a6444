/*
 * Signs the player in and out of the games service, keeps the home screen's widgets in step, and
 * passes scores, achievements and leaderboard requests on to the device's client. Login ends
 * either in LoginSuccess or in a chain that runs through CheckConnection and HideError before the
 * login button comes back. Answers come through callbacks that hold a Ref and test it before they
 * touch the component. Two preferences outlast the session: whether the last sign-in held, and
 * whether the player approved the login.
 */
#include "services/games/gp_android.h"

#include "core/game_manager.h"
#include "device/device.h"
#include "device/settings.h"
#include "device/web.h"
#include "engine/render/picture.h"
#include "engine/scene/type.h"
#include "engine/storage/prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_rect.h"

namespace dravik {
namespace {

using device::ScoreQuery;

constexpr std::string_view kLoggedInBeforeKey = "GPGLoggedinBefore";
constexpr float kMissionXSignedIn = 357, kMissionXSignedOut = 216.4f;
constexpr float kErrorSeconds = 0.5f;
constexpr int kRowsLoaded = 50;
constexpr int kRevealed = 0, kUnlocked = 100;

device::GamesService& Client() { return device::Device::Current().games; }

/// The profile with that id, else the first one; null when there are none.
const device::Profile* FindUser(const std::vector<device::Profile>& profiles, const std::string& userId) {
  // The pointer returned points into the caller's vector, so it may be used only while that vector
  // lives and stays unchanged.
  const auto found = std::ranges::find(profiles, userId, &device::Profile::id);
  if (found != profiles.end()) return &*found;
  return profiles.empty() ? nullptr : &profiles.front();
}

}  // namespace

void GPAndroid::Describe(Type<GPAndroid>& type) {
  type.Field("loginButton", &GPAndroid::loginButton)
      .Field("homeLoading", &GPAndroid::homeLoading)
      .Field("homeError", &GPAndroid::homeError)
      .Field("afterLoginButtons", &GPAndroid::afterLoginButtons)
      .Field("lbElement", &GPAndroid::lbElement)
      .Field("userImage", &GPAndroid::userImage)
      .Field("distanceLeaderboard", &GPAndroid::distanceLeaderboard)
      .Field("coinsLeaderboard", &GPAndroid::coinsLeaderboard)
      .Field("achievements", &GPAndroid::achievements)
      .Property("IsLoggedin", &GPAndroid::IsLoggedin)
      .Method("Login", &GPAndroid::Login)
      .Method("Logout", &GPAndroid::Logout)
      .Method("ShowAchievements", &GPAndroid::ShowAchievements)
      .Method("ShowLeaderboards", &GPAndroid::ShowLeaderboards)
      .Method("ShowLeaderboard", &GPAndroid::ShowLeaderboard)
      .Method("LoadPublicLeaderboard", &GPAndroid::LoadPublicLeaderboard)
      .Method("LoadFriendLeaderboard", &GPAndroid::LoadFriendLeaderboard)
      .Method("UnlockAchievement", &GPAndroid::UnlockAchievement)
      .Method("RevealAchievement", &GPAndroid::RevealAchievement)
      .Method("CleanLbElements", &GPAndroid::CleanLbElements)
      .Method("PopulateCustomLeaderBoard", &GPAndroid::PopulateCustomLeaderBoard);
}

void GPAndroid::Login() {
  // With a session already open there is no answer to wait for, so the widgets and preferences are
  // brought up to date directly.
  if (IsLoggedin()) return LoginSuccess();
  Client().Activate({.debugLog = true});
  // Swapped before the request goes out, so that even an answer given at once would be the last to
  // set the widgets.
  loginButton->SetActive(false);
  homeLoading->SetActive(true);
  Client().SignIn([self = Ref(this)](bool succeeded) {
    // The component may be gone by the time the answer comes, in which case the answer is dropped.
    if (self) Guarded(*self, [&] { self->OnLoginAnswered(succeeded); });
  });
}

void GPAndroid::OnLoginAnswered(bool succeeded) {
  if (succeeded) return LoginSuccess();
  // Only the note of an earlier sign-in is cleared, as in Logout. The player's approval under
  // kApprovedLoginKey stays as it was.
  Prefs::SetBool(kLoggedInBeforeKey, false);
  homeLoading->SetActive(false);
  // The login button is still hidden at this point. HideError shows it again at the end of the
  // chain, so it cannot be pressed while the check and the error message run.
  Start(CheckConnection([](bool) {}));
}

void GPAndroid::LoginSuccess() {
  afterLoginButtons->SetActive(true);
  loginButton->SetActive(false);
  Prefs::SetBool(kLoggedInBeforeKey, true);
  Prefs::SetBool(kApprovedLoginKey, true);
  MoveMissionPopUp(kMissionXSignedIn);
  LoadPublicLbData();
  homeLoading->SetActive(false);
}

void GPAndroid::Logout() {
  Client().SignOut();
  Prefs::SetBool(kLoggedInBeforeKey, false);
  afterLoginButtons->SetActive(false);
  loginButton->SetActive(true);
  MoveMissionPopUp(kMissionXSignedOut);
}

void GPAndroid::MoveMissionPopUp(float x) {
  // Looked up by path at each call, so the names here must match those of the objects under the
  // canvas.
  const Ref<UiRect> popUp = GameManager::instance->CanvasTransform()->Find("MainMenu/ZorinMissionPopUp")->Get<UiRect>();
  // Only x differs between the two states; y is read back so that the pop-up keeps its height.
  popUp->SetAnchoredPosition({x, popUp->AnchoredPosition().y});
}

Routine GPAndroid::CheckConnection(std::function<void(bool)> onResult) {
  const device::WebRequest request(device::Settings::Current().connectivityAddress);
  while (!request.IsDone()) co_await NextFrame();
  onResult(request.Succeeded());
  // Shown whatever the request answered, because this routine starts only after a sign-in has
  // failed.
  homeError->SetActive(true);
  homeError->GetInChildren<Label>()->SetText("Error");
  Start(HideError());
}

Routine GPAndroid::HideError() {
  co_await RealSeconds(kErrorSeconds);
  homeError->SetActive(false);
  loginButton->SetActive(true);
}

bool GPAndroid::IsLoggedin() { return Client().IsSignedIn(); }

void GPAndroid::ShowAchievements() { Client().ShowAchievements(); }

void GPAndroid::ShowLeaderboards() { Client().ShowLeaderboards(); }

void GPAndroid::ShowLeaderboard(const std::string& leaderboardId) { Client().ShowLeaderboards(leaderboardId); }

void GPAndroid::LoadPublicLeaderboard(Ref<Toggle> toggle) {
  // A call that comes from switching the toggle off makes no request.
  if (toggle->IsOn()) LoadPublicLbData();
}

void GPAndroid::LoadFriendLeaderboard(Ref<Toggle> toggle) {
  if (toggle->IsOn()) LoadFriendLbData();
}

// The public and the friends' lists both end here and differ only in the collection. Either way
// the query is for the distance leaderboard, over all time, with the player in the middle of the
// rows.
void GPAndroid::LoadLbData(ScoreQuery::Collection collection) {
  Client().LoadScores(
      {distanceLeaderboard, ScoreQuery::Start::CentredOnPlayer, kRowsLoaded, collection, ScoreQuery::Span::AllTime},
      [](const device::Leaderboard&) {});
}

void GPAndroid::ReportScore(const std::string& leaderboardId, int playerScore) {
  Client().ReportScore(leaderboardId, playerScore);
}

void GPAndroid::UnlockAchievement(const std::string& achievementId) {
  Client().ReportProgress(achievementId, kUnlocked);
}

void GPAndroid::RevealAchievement(const std::string& achievementId) {
  Client().ReportProgress(achievementId, kRevealed);
}

void GPAndroid::IncrementAchievement(const std::string& achievementId, int steps) {
  Client().Increment(achievementId, steps);
}

void GPAndroid::LoadUsersAndDisplay(const device::Leaderboard& leaderboard) {
  std::vector<std::string> userIds;
  for (const device::Score& score : leaderboard.scores) userIds.push_back(score.userId);
  // The leaderboard is captured by value, since the profiles may arrive after the caller's object
  // is gone. Their order need not match the scores, because DisplayUsers looks each one up by id.
  Client().LoadProfiles(userIds, [self = Ref(this), leaderboard](const std::vector<device::Profile>& profiles) {
    if (self) Guarded(*self, [&] { self->DisplayUsers(leaderboard, profiles); });
  });
}

void GPAndroid::DisplayUsers(const device::Leaderboard& leaderboard, const std::vector<device::Profile>& profiles) {
  for (const device::Score& score : leaderboard.scores) {
    const device::Profile* user = FindUser(profiles, score.userId);
    const std::string name = user ? user->userName : "**unk_" + score.userId + "**";
    lbElement->Copy(kZero, kNoRotation).Find("TextName")->Get<Label>()->SetPlainText(name);
  }
}

// Takes the rows by value, because the routine goes on over many frames after the call that
// started it has returned. The downloads run one after another, not side by side.
Routine GPAndroid::GetUserImage(std::vector<Ref<SceneObject>> rows, std::vector<device::Profile>) {
  for (const Ref<SceneObject>& row : rows) {
    const device::WebRequest request(userImage);
    while (!request.IsDone()) co_await NextFrame();
    const Asset<Picture> picture(Picture::FromBytes(request.Body()));
    // The row is tested after the wait, as it may have been destroyed during the download.
    if (picture && row) row->Find("ImageMask/ImagePhoto")->Get<Image>()->SetPicture(picture);
  }
}

}  // namespace dravik
