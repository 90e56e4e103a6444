/*
 * Binds static Java methods of the ad SDK to typed C++ constants, so that a call such as
 * Mediation::showAdMobRewardedVideo() reads like a plain function call. Each struct has its own
 * jcVs, and the operations declared beside it pass that constant on, which decides the Java class
 * they reach. VAD uses the mediation part in a fixed pattern: it asks for availability and then
 * shows the ad.
 */
#pragma once

#include "services/sdk/operation.h"
#include "services/sdk/proxies.h"

namespace dravik {
namespace bridge {

/// The way to the ad-mediation module of the publisher's SDK.
struct VSDKAdmob {
  // The nested structs hide this jcVs with their own, so moving an operation from one struct to
  // another changes its Java class without a compile error.
  static constexpr JavaClass jcVs{"com.vostrel.admobvsdk.VSDKAdMob"};
  static constexpr GuardedOperation<void(JavaRef context)> init{jcVs, "init"};

  struct AdMobMediation {
    // The dollar sign is the JVM's separator for a nested class; a lookup by name would fail with
    // a dot there.
    static constexpr JavaClass jcVs{"com.vostrel.admobvsdk.VSDKAdMob$AdMobMediation"};
    /// The ad types of logSpotIndex.
    static constexpr int INTERSTITIAL = 0, VIDEO = 1;

    // The video listener comes before the interstitial one, and the arguments of a call must keep
    // that order.
    static constexpr Operation<void(JavaRef activity, Listener<VideoCallback>, Listener<InterstitialCallback>)> init{
        jcVs, "init", "Mediation Init"};
    static constexpr Operation<void()> loadAdMobInterstitial{jcVs, "loadAdMobInterstitial", "Interstitial Load"};
    static constexpr Operation<void()> showAdMobInterstitial{jcVs, "showAdMobInterstitial", "Interstitial Show"};
    static constexpr Operation<void()> loadAdMobRewardedVideo{jcVs, "loadAdMobRewardedVideo", "Video Load"};
    static constexpr Operation<void()> showAdMobRewardedVideo{jcVs, "showAdMobRewardedVideo", "Video Show"};
    static constexpr Operation<void(JavaRef activity)> onDestroy{jcVs, "onDestroy", "onDestroy"};
    static constexpr Operation<void(JavaRef activity)> onPause{jcVs, "onPause", "onPause"};
    static constexpr Operation<void(JavaRef activity)> onResume{jcVs, "onResume", "onResume"};
    static constexpr Operation<void(JavaRef activity)> onStop{jcVs, "onStop", "onStop"};
    static constexpr Operation<void(JavaRef activity)> onBackPressed{jcVs, "onBackPressed", "onBackPressed"};
    static constexpr Operation<bool()> isVideoAdAvailable{jcVs, "isVideoAdAvailable"};
    static constexpr Operation<bool()> isInterstitialAdAvailable{jcVs, "isInterstitialAdAvailable"};
    // A real function rather than an Operation, because it also writes to the engine log. A video
    // for "REVIVE" is logged as ("REVIVE", 1), an interstitial at the end of a run as ("RunEnd",
    // 0).
    static void logSpotIndex(Text spotName, int adType);
  };

  struct Util {
    static constexpr JavaClass jcVs{"com.vostrel.admobvsdk.VSDKAdMob$Util"};
    static constexpr Operation<int()> getAndroidAPILevel{jcVs, "getAndroidAPILevel"};
    static constexpr Operation<void(bool)> setPermissionDialog{jcVs, "setPermissionDialog"};
    static constexpr Operation<void(JavaRef activity, Listener<AskPermissionObserver>)> askPermission{jcVs,
                                                                                                      "askPermission"};
    static constexpr Operation<bool(Text permission)> hasPermissionGranted{jcVs, "hasPermissionGranted"};
    // Two signatures share this Java name: one takes no argument, the other takes the activity.
    static constexpr Operation<bool(), bool(JavaRef activity)> hasAllPermissionGranted{jcVs, "hasAllPermissionGranted"};
    static constexpr Operation<bool(Text permission)> shouldShowRequestPermissionRationale{
        jcVs, "shouldShowRequestPermissionRationale"};
    static constexpr Operation<void(JavaRef activity)> openPermissionSetting{jcVs, "openPermissionSetting"};
    static constexpr TextGetter getUserId{jcVs, "getUserId"};
    static constexpr TextGetter getCurrentDate{jcVs, "getCurrentDate"};
    static constexpr TextGetter getCurrentTime{jcVs, "getCurrentTime"};
    static constexpr TextGetter getAppVersion{jcVs, "getAppVersion"};
    static constexpr TextGetter getGamePackage{jcVs, "getGamePackage"};
  };
};

}  // namespace bridge

using bridge::VSDKAdmob;

}  // namespace dravik
