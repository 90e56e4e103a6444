#pragma once

#include "meta/store/weapon_database.h"

namespace dravik {

class StoreItem;

/// The ads manager: it shows rewarded videos and the other ads, and grants a video's reward when the focus returns.
/// The kinds of reward are "REVIVE", "DOUBLE_COINS", "PUMY", "HEADSTART", "HELMET", "WEAPON", "BANK_COINS",
/// "SKIP_OBJECTIVE" and "BOOST_MODE"; any other gives nothing.
class VAD final : public Component {
 public:
  static inline Ref<VAD> instance;
  /// Whether the last revive was earned with an ad.
  static inline bool playerAdRevived = false;
  static inline int singleRunAdReviveCount = 0;
  static inline Event<std::string> OnRewardAchieved;
  static void Describe(Type<VAD>& type);

  // The SDK is asked afresh every time.
  bool IsVideoAvailable() const;
  bool IsInterstitialAvaialble() const;
  bool IsCrossPromoReady() const;

  void ShowVideoAd(const std::string& reward);
  void ShowWeaponVideo(const Weapon& weapon);
  void ShowBankCoinVideo();
  void ShowBoostModeAd();
  void ShowSkipObjectiveVideo();

  void ShowInterstitialAd(const std::string& placement);
  void ShowRunEndAd();
  void ShowExitAd();
  /// The group of the more-games button is destroyed once the ad has been shown.
  void ShowCrossPromo(Ref<SceneObject> moreGamesGroup);
  void LogSpotIndex(const std::string& placement, int adType);

  void OnVideoError();
  void RestartGame();
  void SetForRestart() { willRestart = true; }
  /// Hovers are no longer rented for a video, so the item is not kept.
  void SetListener(Ref<StoreItem>) {}
  void CancelReward() { selectedReward = kNoReward; }
  void RateUs() {}
  int GetUserSessionCount() const { return 0; }

 private:
  static constexpr const char* kNoReward = "NONE";

  void OnCreated() override;
  void OnFocusChanged(bool hasFocus) override;

  Routine ShowVideoWithDelay(std::string reward);
  Routine ShowCrossPromoWithDelay(Ref<SceneObject> moreGamesGroup);
  /// Plays the video, or tells the player why there is none.
  void ShowOfferedVideo(const std::string& reward);

  // vad_rewards.cpp
  void RewardPlayer();

  std::string selectedReward = kNoReward;
  Weapon selectedWeapon;
  bool willRestart = false;
  int runCount = 1;
};

}  // namespace dravik
