/*
 * Chooses which ad to play and remembers what it is to earn. A rewarded request stores its kind in
 * selectedReward and then asks the SDK for the video; the payment comes later, when the game
 * regains focus with RewardData::willReward set and RewardPlayer runs. Interstitials, exit ads and
 * cross promotion have no reward of their own and leave selectedReward alone.
 */
#include "services/vad.h"

#include "core/game_manager.h"
#include "engine/scene/type.h"
#include "meta/bank/bank_quota.h"
#include "meta/home/store_item.h"
#include "meta/popups/not_connected.h"
#include "services/reward_data.h"
#include "services/sdk/vostrel_sdk.h"
#include "services/sdk/vsdk_admob.h"

namespace dravik {
namespace {

using Mediation = VSDKAdmob::AdMobMediation;

constexpr float kCrossPromoDelay = 0.4f;

}  // namespace

void VAD::Describe(Type<VAD>& type) {
  type.State("playerAdRevived", &VAD::playerAdRevived)
      .State("singleRunAdReviveCount", &VAD::singleRunAdReviveCount)
      .State("selectedReward", &VAD::selectedReward)
      .State("willRestart", &VAD::willRestart)
      .State("runCount", &VAD::runCount)
      .Property("IsVideoAvailable", &VAD::IsVideoAvailable)
      .Property("IsInterstitialAvaialble", &VAD::IsInterstitialAvaialble)
      .Property("IsCrossPromoReady", &VAD::IsCrossPromoReady)
      .Property("GetUserSessionCount", &VAD::GetUserSessionCount)
      .Method("ShowVideoAd", &VAD::ShowVideoAd)
      .Method("ShowBankCoinVideo", &VAD::ShowBankCoinVideo)
      .Method("ShowBoostModeAd", &VAD::ShowBoostModeAd)
      .Method("ShowSkipObjectiveVideo", &VAD::ShowSkipObjectiveVideo)
      .Method("ShowInterstitialAd", &VAD::ShowInterstitialAd)
      .Method("ShowRunEndAd", &VAD::ShowRunEndAd)
      .Method("ShowExitAd", &VAD::ShowExitAd)
      .Method("ShowCrossPromo", &VAD::ShowCrossPromo)
      .Method("OnVideoError", &VAD::OnVideoError)
      .Method("RestartGame", &VAD::RestartGame)
      .Method("SetForRestart", &VAD::SetForRestart)
      .Method("SetListener", &VAD::SetListener)
      .Method("CancelReward", &VAD::CancelReward)
      .Method("RateUs", &VAD::RateUs);
}

void VAD::OnCreated() {
  // The first component stays the instance while it exists; a later one does not replace it, and
  // its focus events pay nothing.
  if (!instance) instance = this;
}

void VAD::OnFocusChanged(bool hasFocus) {
  // The exchange reads and clears the flag in one step, so one set flag pays once however often
  // the focus returns. It stands last in the condition so that losing focus, or an event on
  // another VAD, does not use the flag up.
  if (hasFocus && instance == Ref(this) && RewardData::willReward.exchange(false)) RewardPlayer();
}

bool VAD::IsVideoAvailable() const { return Mediation::isVideoAdAvailable(); }

bool VAD::IsInterstitialAvaialble() const { return Mediation::isInterstitialAdAvailable(); }

bool VAD::IsCrossPromoReady() const {
  const bool isReady = VOSTRELSDK::CrossPromotion::isCPReady();
  Log::Info("===== IsCrossPromoReady = {}", isReady);
  return isReady;
}

void VAD::ShowVideoAd(const std::string& reward) { Start(ShowVideoWithDelay(reward)); }

// The text is taken by value because the routine outlives the call that started it; a reference
// could dangle after the wait.
Routine VAD::ShowVideoWithDelay(std::string reward) {
  co_await NextFrame();
  selectedReward = reward;
  if (IsVideoAvailable()) {
    LogSpotIndex(reward, Mediation::VIDEO);
    Mediation::showAdMobRewardedVideo();
  } else if (reward == "REVIVE" && IsInterstitialAvaialble()) {
    // Only a revive has this substitute. For another reward without a video, nothing is shown.
    ShowInterstitialAd("Revive");
    // The revive is granted at once, without waiting for the focus to return. Clearing the flag
    // afterwards keeps one that was already set from starting a second payment.
    RewardPlayer();
    RewardData::willReward = false;
  }
}

// The weapon is kept beside the reward kind because RewardPlayer needs it to equip the right one.
// Unlike ShowVideoAd, this asks for the video in the same frame.
void VAD::ShowWeaponVideo(const Weapon& weapon) {
  selectedWeapon = weapon;
  selectedReward = "WEAPON";
  if (IsVideoAvailable()) Mediation::showAdMobRewardedVideo();
}

void VAD::ShowBankCoinVideo() {
  const std::string now = BankQuota::Now();
  // A time of a single space is refused before VideosLeft could receive it.
  if (now == " " || BankQuota::VideosLeft(now) == 0 || !IsVideoAvailable()) {
    GameManager::instance->ShowNoBankVideoPop();
    return;
  }
  // Begin gets the same time that the quota was tested with, so both steps agree even if the clock
  // moves on in between.
  BankQuota::Begin(now);
  ShowVideoAd("BANK_COINS");
}

void VAD::ShowBoostModeAd() { ShowOfferedVideo("BOOST_MODE"); }

void VAD::ShowSkipObjectiveVideo() {
  // The time scale is set before the checks, so it is 1 even when the player only gets a message.
  Time::SetScale(1);
  ShowOfferedVideo("SKIP_OBJECTIVE");
}

// The connection is tested first, so an offline player reads about the internet and not about
// missing ads.
void VAD::ShowOfferedVideo(const std::string& reward) {
  if (!VOSTRELSDK::Util::isOnline()) {
    GameManager::instance->notConnectedPop->ShowNoInternet();
  } else if (!IsVideoAvailable()) {
    GameManager::instance->notConnectedPop->ShowNoAds();
  } else {
    ShowVideoAd(reward);
    GameManager::instance->HideSkipObjectivePop();
  }
}

void VAD::ShowInterstitialAd(const std::string& placement) {
  if (!IsInterstitialAvaialble()) return;
  LogSpotIndex(placement, Mediation::INTERSTITIAL);
  Mediation::showAdMobInterstitial();
}

void VAD::ShowRunEndAd() {
  // runCount starts at 1 and grows with each call: calls 1 and 2 ask for an interstitial, 3 for a
  // video, 4 for an interstitial, 5 for a video.
  if (runCount > 2 && runCount % 2 == 1) {
    // "RunEnd" matches no reward kind, so this video earns no prize in RewardPlayer.
    ShowVideoAd("RunEnd");
  } else {
    ShowInterstitialAd("RunEnd");
  }
  ++runCount;
}

void VAD::ShowExitAd() {
  if (!VOSTRELSDK::ExitAds::isExitAdReady()) return Log::Info("===== Exit ad not ready");
  LogSpotIndex("ExitAd", Mediation::INTERSTITIAL);
  VOSTRELSDK::ExitAds::showExitAd();
}

void VAD::ShowCrossPromo(Ref<SceneObject> moreGamesGroup) {
  // Readiness is tested here, before the delay, and not again after it.
  if (IsCrossPromoReady()) Start(ShowCrossPromoWithDelay(moreGamesGroup));
}

Routine VAD::ShowCrossPromoWithDelay(Ref<SceneObject> moreGamesGroup) {
  co_await RealSeconds(kCrossPromoDelay);
  // A second tap during the delay finds the group gone.
  if (!moreGamesGroup) co_return;
  LogSpotIndex("CrossPromo", Mediation::INTERSTITIAL);
  VOSTRELSDK::CrossPromotion::showCP();
  moreGamesGroup->Destroy();
}

void VAD::LogSpotIndex(const std::string& placement, int adType) { Mediation::logSpotIndex(placement, adType); }

}  // namespace dravik
