#pragma once

#include <algorithm>

#include "device/java/java_object.h"
#include "engine/scene/event.h"

namespace dravik {

/// A listener that the game hands to the publisher's SDK. Its methods run on the SDK's thread, so they must not touch
/// the scene. The table in proxies.cpp gives each one its Java interface and says what its methods do.
class SdkProxy : public device::JavaObject {
 protected:
  explicit SdkProxy(std::string_view name);
};

template <std::size_t kSize>
struct ProxyName {
  constexpr ProxyName(const char (&name)[kSize]) { std::copy_n(name, kSize, letters); }
  char letters[kSize];
};

/// A proxy that is all in the table.
template <ProxyName kName>
class Proxy final : public SdkProxy {
 public:
  Proxy() : SdkProxy(kName.letters) {}
};

class AskPermissionObserver final : public SdkProxy {
 public:
  AskPermissionObserver();

  engine::Event<bool> onAskPermissionCalled;
};

class InitApiObserver final : public SdkProxy {
 public:
  InitApiObserver();

  engine::Event<bool, std::string> onApiInitCalled;
};

using VideoCallback = Proxy<"VideoCallback">;
using InterstitialCallback = Proxy<"InterstitialCallback">;
using FyberObserver = Proxy<"FyberObserver">;
using RewardMerchandiseObserver = Proxy<"RewardMerchandiseObserver">;
using SubmitWinnerObserver = Proxy<"SubmitWinnerObserver">;
using CheckWinnerDetailsSubmitted = Proxy<"CheckWinnerDetailsSubmitted">;
using CheckIfWinnerObserver = Proxy<"CheckIfWinnerObserver">;
using IsWinnerObserver = Proxy<"IsWinnerObserver">;
using LeaderboardRewardsObserver = Proxy<"LeaderboardRewardsObserver">;
using LevelBaseRewardsObserver = Proxy<"LevelBaseRewardsObserver">;
using LevelBaseWinnerObserver = Proxy<"LevelBaseWinnerObserver">;
using ScorePostObserver = Proxy<"ScorePostObserver">;
using UpcomingCampaignsObserver = Proxy<"UpcomingCampaignsObserver">;
using CheckApiObserver = Proxy<"CheckApiObserver">;
using WebViewListener = Proxy<"WebViewListener">;
using VostrelPokktCallBacks = Proxy<"VostrelPokktCallBacks">;
using SeventyNineCallback = Proxy<"SeventyNineCallback">;
using AppAttributeObserver = Proxy<"AppAttributeObserver">;
using UserProfileObserver = Proxy<"UserProfileObserver">;
using UserLeaderBoardObserver = Proxy<"UserLeaderBoardObserver">;
using NearByObserver = Proxy<"NearByObserver">;
using DeleteAppObserver = Proxy<"DeleteAppObserver">;
using UpdateAppObserver = Proxy<"UpdateAppObserver">;
using UpdateUserProfileObserver = Proxy<"UpdateUserProfileObserver">;
using TerminateObserver = Proxy<"TerminateObserver">;
using UploadPhoneContactsObserver = Proxy<"UploadPhoneContactsObserver">;
using GetNotificaitonObserver = Proxy<"GetNotificaitonObserver">;
using PostNotificationObserver = Proxy<"PostNotificationObserver">;
using NotificationSubscribeObserver = Proxy<"NotificationSubscribeObserver">;
using NotificationUnSubscribeObserver = Proxy<"NotificationUnSubscribeObserver">;
using NotificationToggleListener = Proxy<"NotificationToggleListener">;
using GoogleTokenValidObserver = Proxy<"GoogleTokenValidObserver">;
using UnlockObserver = Proxy<"UnlockObserver">;
using IncrementObserver = Proxy<"IncrementObserver">;
using GCMIdObserver = Proxy<"GCMIdObserver">;
using GCMListener = Proxy<"GCMListener">;

}  // namespace dravik
