#pragma once

#include <optional>

#include "core/prelude.h"
#include "device/java/java_value.h"

namespace dravik {

/// The game's front of the publisher's SDK: the permission test, the SDK's start and the reward-merchandise requests.
/// It survives scene loads.
class VSDK final : public Component {
 public:
  using Text = const std::string&;

  static inline Ref<VSDK> instance;
  static void Describe(Type<VSDK>& type);

  static bool IsPermissionRequired();
  static bool HasAllPermissionsGranted();
  static bool hasPermissionGranted(Text permission);
  static int GetSDKLevel();
  void MakeReady();

  // Answers on the SDK's thread. They are static because a handle may only be followed on the main thread.
  static void onApiInit(bool success, Text message);
  static void onRewardMerchandise(bool success, const std::optional<std::string>& startDate,
                                  const std::optional<std::string>& endDate, std::int64_t remainingTime);
  static void onWinnerDeclared(bool /*isWinnerDeclared*/) {}

  /// Opens the offerwall.
  static void TDLogEvent();
  static void checkIsUserWinner();
  static void submitWinnerDetails();
  static bool isCampaignsAvailable();
  static std::string getCampaignsResponse();
  static void isUserWinner(Text gameId);
  static void checkIfUserIsLevelBaseWinner(Text campaignID, Text giftId, Text level);
  static void getLeaderboardRewards(Text campaignId);
  static void getLevelBaseRewards(Text campaignId);
  static void submitWinnerRewardsDetails(Text campaignId, Text type_game, Text username, Text email, Text phone);
  static void submitScore(Text gameName, Text score, Text deviceID, Text userID);

 private:
  void OnCreated() override;

  /// Set before the SDK is given the listener that reads it.
  static inline device::JavaRef context;
  bool isRewardOn = false;
};

}  // namespace dravik
