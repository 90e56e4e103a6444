#pragma once

#include <atomic>
#include <map>
#include <mutex>

#include "device/identity.h"
#include "device/java/java_machine.h"
#include "device/publisher/analytics_log.h"
#include "device/publisher/listener_thread.h"

namespace device {

/// The publisher's SDK as it is on this machine: it adds the SDK's Java classes and sends nothing anywhere. Its
/// listeners may start the SDK and the ad mediation; everything else is for the main thread.
class PublisherSdk {
 public:
  PublisherSdk(JavaMachine& machine, const Identity& identity);

  /// Returns when every listener has had its answer.
  void AwaitListeners();

 private:
  JavaClassBody& SdkClass(std::string_view nested = {});
  JavaClassBody& MediationClass(std::string_view nested = {});
  /// Calls a listener on the SDK's thread. The next frame waits for it, which keeps a run repeatable.
  void Answer(const JavaRef& listener, std::string method, JavaArguments arguments = {});

  // publisher_sdk.cpp
  void AddStartUp();
  void AddUtilities();
  void AddAnalytics();

  // publisher_ads.cpp
  void AddPermissions();
  void AskPermission(const JavaRef& listener);
  void AddAds();
  bool IsReady(bool setting) const;
  void ShowVideo();
  void ShowInterstitial();
  /// `onEnd` is told whether the ad ran to its end.
  void ShowAd(std::string prefab, bool isLeftEarly, std::function<void(bool)> onEnd = {});

  // publisher_extras.cpp: what the game has no use for gets a plain answer.
  void AddAttributes();
  void AddIdleOperations();
  void AddUnavailableRequests();
  void AddBuildersAndConstants();

  JavaMachine& machine;
  const Identity& identity;
  AnalyticsLog analytics;
  std::map<std::string, std::string> attributes;
  JavaRef parameters = std::make_shared<JavaMap>();
  std::atomic<bool> apiStarted = false;
  bool showsPermissionDialog = false;

  std::mutex mediationLock;
  JavaRef videoListener, interstitialListener;
  /// Follows the start of the mediation between two frames, never during one.
  bool adsLoaded = false;
  bool isShowingAd = false;

  /// Last, so that it ends before anything that its calls use.
  ListenerThread listeners;
};

}  // namespace device
