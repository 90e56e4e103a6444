/*
 * Starts the publisher's SDK and forwards the game's requests to it. The start has two stages:
 * MakeReady stores the activity and calls apiInit, and onApiInit then uses that stored activity to
 * initialize the rest. Requests that are answered later each get a new observer object, while the
 * permission and campaign queries return their result directly.
 */
#include "services/vsdk.h"

#include "device/activity.h"
#include "engine/scene/type.h"
#include "services/sdk/vostrel_sdk.h"

namespace dravik {
namespace {

using Merchandise = VOSTRELSDK::RewardMerchandise;

constexpr std::string_view kRmGameId = "-1";
constexpr int kLastLevelWithoutRuntimePermissions = 22;

}  // namespace

void VSDK::Describe(Type<VSDK>& type) {
  type.Field("isRewardOn", &VSDK::isRewardOn)
      .Property("IsPermissionRequired", &VSDK::IsPermissionRequired)
      .Property("HasAllPermissionsGranted", &VSDK::HasAllPermissionsGranted)
      .Property("GetSDKLevel", &VSDK::GetSDKLevel)
      .Property("isCampaignsAvailable", &VSDK::isCampaignsAvailable)
      .Property("getCampaignsResponse", &VSDK::getCampaignsResponse)
      .Method("onWinnerDeclared", &VSDK::onWinnerDeclared)
      .Method("MakeReady", &VSDK::MakeReady)
      .Method("TDLogEvent", &VSDK::TDLogEvent)
      .Method("checkIsUserWinner", &VSDK::checkIsUserWinner)
      .Method("submitWinnerDetails", &VSDK::submitWinnerDetails)
      .Method("isUserWinner", &VSDK::isUserWinner)
      .Method("getLeaderboardRewards", &VSDK::getLeaderboardRewards)
      .Method("getLevelBaseRewards", &VSDK::getLevelBaseRewards);
}

void VSDK::OnCreated() {
  Log::Info("===== VSDK Created");
  // The newest component becomes the instance, even if another is already set.
  instance = this;
  Object().SurviveSceneLoads();
}

bool VSDK::IsPermissionRequired() {
  // Android asks for dangerous permissions at run time from API level 23 on. With one missing,
  // level 22 gives false, because the permissions were settled at installation, and level 23 gives
  // true. The level is read only when a permission is missing.
  return !HasAllPermissionsGranted() && GetSDKLevel() > kLastLevelWithoutRuntimePermissions;
}

bool VSDK::HasAllPermissionsGranted() {
  // All three must be granted; the first refusal ends the test.
  return hasPermissionGranted("android.permission.READ_EXTERNAL_STORAGE") &&
         hasPermissionGranted("android.permission.WRITE_EXTERNAL_STORAGE") &&
         hasPermissionGranted("android.permission.ACCESS_FINE_LOCATION");
}

bool VSDK::hasPermissionGranted(Text permission) { return VOSTRELSDK::Util::hasPermissionGranted(permission); }

// Read straight from the platform's own class, so the answer does not depend on MakeReady having
// run.
int VSDK::GetSDKLevel() { return device::JavaClass("android/os/Build$VERSION").StaticField("SDK_INT").As<int>(); }

void VSDK::MakeReady() {
  Log::Info("===== VSDK Start");
  context = device::CurrentActivity();
  VOSTRELSDK::Api::apiInit(std::make_shared<InitApiObserver>());
  // isRewardOn is false by default, and the merchandise part is then not initialized here.
  if (isRewardOn) Merchandise::init(context, kRmGameId, /*debug=*/true, /*liveUrl=*/false);
}

void VSDK::onApiInit(bool success, Text message) {
  Log::Info("===== VSDK onApiInit {} {}", success, message);
  // The result is only logged; this step follows whether success is true or false.
  VOSTRELSDK::initializeVSDK(context);
}

// The dates and the remaining time are left unnamed because only success decides what happens.
void VSDK::onRewardMerchandise(bool success, const std::optional<std::string>&, const std::optional<std::string>&,
                               std::int64_t) {
  if (success) submitWinnerDetails();
}

void VSDK::TDLogEvent() { VOSTRELSDK::Offerwall::showOfferwall(std::make_shared<FyberObserver>()); }

// The observer is handed over and no pointer to it is kept, so two requests have separate
// observers and this class has no means to cancel one.
void VSDK::checkIsUserWinner() { Merchandise::checkIsUserWinner(std::make_shared<CheckIfWinnerObserver>()); }

void VSDK::submitWinnerDetails() { Merchandise::submitWinnerDetails(std::make_shared<CheckWinnerDetailsSubmitted>()); }

bool VSDK::isCampaignsAvailable() { return Merchandise::isCampaignsAvailable(); }

std::string VSDK::getCampaignsResponse() { return Merchandise::getCampaignsResponse(); }

void VSDK::isUserWinner(Text gameId) { Merchandise::isUserWinner(gameId, std::make_shared<IsWinnerObserver>()); }

// The three texts have the same type, so swapping campaign, gift and level would still compile.
void VSDK::checkIfUserIsLevelBaseWinner(Text campaignID, Text giftId, Text level) {
  Merchandise::checkIfUserIsLevelBaseWinner(campaignID, giftId, level, std::make_shared<LevelBaseWinnerObserver>());
}

void VSDK::getLeaderboardRewards(Text campaignId) {
  Merchandise::getLeaderboardRewards(campaignId, std::make_shared<LeaderboardRewardsObserver>());
}

void VSDK::getLevelBaseRewards(Text campaignId) {
  Merchandise::getLevelBaseRewards(campaignId, std::make_shared<LevelBaseRewardsObserver>());
}

// The answer goes to the same observer type as that of submitWinnerDetails, so a change there
// affects both requests. The details are forwarded as given, with no test for empty text.
void VSDK::submitWinnerRewardsDetails(Text campaignId, Text type_game, Text username, Text email, Text phone) {
  Merchandise::submitWinnerRewardsDetails(campaignId, type_game, username, email, phone,
                                          std::make_shared<CheckWinnerDetailsSubmitted>());
}

// The score travels as text and is not parsed here, so "1200" and an empty text are forwarded
// alike.
void VSDK::submitScore(Text gameName, Text score, Text deviceID, Text userID) {
  Merchandise::submitScore(gameName, score, deviceID, userID, std::make_shared<ScorePostObserver>());
}

}  // namespace dravik
