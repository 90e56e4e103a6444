/*
 * Provides the permission and advertising methods of the SDK's Java classes. Whether something is
 * granted or ready is read from the settings at each call. Screens are opened through tasks posted
 * to the runtime, and their outcome goes back to the listeners that the game has passed in.
 */
#include "device/publisher/publisher_sdk.h"
#include "device/screens/ad_screen.h"
#include "device/screens/permission_dialog.h"
#include "device/settings.h"
#include "engine/runtime/runtime.h"

namespace device {
namespace {

/// Up to this level of the system, permissions are given at installation and cannot be asked for.
constexpr int kLastLevelWithoutDialog = 22;

}  // namespace

void PublisherSdk::AddPermissions() {
  // Takes its arguments as they come, since the answer is the same for whatever permission is
  // asked about.
  const auto areGranted = [](const JavaArguments&) { return Settings::Current().permissionsGranted; };
  SdkClass("Util").DefineVariadic("hasPermissionGranted", areGranted);
  MediationClass("Util")
      .DefineVariadic("hasPermissionGranted", areGranted)
      .DefineVariadic("hasAllPermissionGranted", areGranted)
      .Define("setPermissionDialog", [this](bool state) { showsPermissionDialog = state; })
      .Define("askPermission", [this](const JavaRef&, const JavaRef& listener) { AskPermission(listener); });
}

void PublisherSdk::AskPermission(const JavaRef& listener) {
  const Settings& settings = Settings::Current();
  // Without a dialog the listener gets the present state at once. At level 22 a missing permission
  // is answered with false; at 23 the dialog comes up, unless the game has turned it off.
  if (settings.permissionsGranted || !showsPermissionDialog || settings.apiLevel <= kLastLevelWithoutDialog) {
    Answer(listener, "onAskPermission", {settings.permissionsGranted});
    return;
  }
  const auto onAnswer = [this, listener](bool granted) {
    // Stored before the listener is told, so a check made from its answer already sees the new
    // state.
    Settings::Current().permissionsGranted = granted;
    Answer(listener, "onAskPermission", {granted});
  };
  // The dialog takes a frame to come up, in which the game may still change its scene.
  engine::Runtime::Post([onAnswer] { engine::Runtime::Post([onAnswer] { PermissionDialog::Show(onAnswer); }); });
}

void PublisherSdk::AddAds() {
  MediationClass("AdMobMediation")
      .Define("init",
              [this](const JavaRef&, const JavaRef& forVideos, const JavaRef& forInterstitials) {
                const std::lock_guard lock(mediationLock);
                videoListener = forVideos;
                interstitialListener = forInterstitials;
                Answer(videoListener, "onVideoLoaded");
                Answer(interstitialListener, "onAdLoaded");
              })
      .Define("isVideoAdAvailable", [this] { return IsReady(Settings::Current().video); })
      .Define("isInterstitialAdAvailable", [this] { return IsReady(Settings::Current().interstitial); })
      .Define("showAdMobRewardedVideo", [this] { ShowVideo(); })
      .Define("showAdMobInterstitial", [this] { ShowInterstitial(); });
  SdkClass("ExitAds")
      .Define("isExitAdReady", [this] { return IsReady(Settings::Current().exitAd); })
      .Define("showExitAd", [this] {
        if (IsReady(Settings::Current().exitAd)) ShowAd("ExitAdScreen", false);
      });
  SdkClass("CrossPromotion")
      .Define("isCPReady", [this] { return IsReady(Settings::Current().crossPromo); })
      .Define("showCP", [this] {
        if (IsReady(Settings::Current().crossPromo)) ShowAd("CrossPromoScreen", false);
      });
}

// One flag serves all kinds of ads, so while one is showing none of the others is ready either.
bool PublisherSdk::IsReady(bool setting) const { return setting && adsLoaded && !isShowingAd; }

void PublisherSdk::ShowVideo() {
  if (!IsReady(Settings::Current().video)) return;
  const std::lock_guard lock(mediationLock);
  Answer(videoListener, "onVideoStarted");
  // The listener is copied into the closure, so a later init does not change who hears the end of
  // this video. A completed video reports started, completed and closed, in that order; one left
  // early skips completed.
  ShowAd("VideoAdScreen", !Settings::Current().videoCompletes, [this, listener = videoListener](bool completed) {
    if (completed) Answer(listener, "onVideoCompleted");
    Answer(listener, "onVideoClosed");
  });
}

void PublisherSdk::ShowInterstitial() {
  if (!IsReady(Settings::Current().interstitial)) return;
  const std::lock_guard lock(mediationLock);
  Answer(interstitialListener, "onAdShown");
  ShowAd("InterstitialScreen", false,
         [this, listener = interstitialListener](bool) { Answer(listener, "onAdDismissed"); });
}

void PublisherSdk::ShowAd(std::string prefab, bool isLeftEarly, std::function<void(bool)> onEnd) {
  // Set here and not in the posted task, so a second request that comes before the screen opens
  // finds no ad ready.
  isShowingAd = true;
  engine::Runtime::Post([this, prefab = std::move(prefab), isLeftEarly, onEnd = std::move(onEnd)] {
    AdScreen::Show(prefab, isLeftEarly, [this, onEnd](bool completed) {
      // Cleared before the end is reported, so that another ad can be ready again by the time the
      // listener hears of it.
      isShowingAd = false;
      if (onEnd) onEnd(completed);
    });
  });
}

}  // namespace device
