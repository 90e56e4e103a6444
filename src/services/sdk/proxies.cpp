#include "services/sdk/proxies.h"

#include <fmt/args.h>

#include "engine/base/log.h"
#include "services/admob_object.h"
#include "services/reward_data.h"
#include "services/vsdk.h"

namespace dravik {
namespace {

using device::JavaArguments;
using engine::Log;

struct ProxyMethod {
  std::string name;
  /// Logged after the action; {0}, {1} and {2} stand for the arguments.
  std::string line;
  void (*action)(const JavaArguments&) = nullptr;
};

struct ProxyClass {
  std::string name;
  std::string javaInterface;
  std::vector<ProxyMethod> methods;
  std::string creationLine = name + " constructor";
};

/// Methods that log `prefix` and their own name.
std::vector<ProxyMethod> Echoing(const std::string& prefix, const std::vector<std::string>& names,
                                 std::vector<ProxyMethod> others = {}) {
  for (const std::string& name : names) others.push_back({name, prefix + name});
  return others;
}

ProxyClass RewardsObserver(const std::string& name, std::vector<ProxyMethod> methods = {}) {
  if (methods.empty()) methods = {{"onSuccess", name + " onSuccess {0}"}, {"onFailure", name + " onFailure {0}"}};
  return {name, "com.vostrel.rewardsmodule." + name, methods};
}

/// Without a `line`, the method logs its own name, the success and the message.
ProxyClass NetworkObserver(const std::string& name, const std::string& method, const std::string& line = {}) {
  return {name,
          "com.vostrel.vsdk.network.observers." + name,
          {{method, line.empty() ? method + " success:{0} message:{1}" : line}}};
}

ProxyClass LoggingOnlyItsName(ProxyClass proxy) {
  proxy.creationLine = proxy.name;
  return proxy;
}

void MarkReward(const JavaArguments&) { RewardData::willReward = true; }

void ReportMerchandiseSuccess(const JavaArguments&) { VSDK::onRewardMerchandise(true, {}, {}, -1); }

void ReportMerchandiseFailure(const JavaArguments& arguments) {
  VSDK::onRewardMerchandise(false, arguments.at(0).As<std::string>(), arguments.at(1).As<std::string>(),
                            arguments.at(2).As<std::int64_t>());
}

void ReportWinner(const JavaArguments& arguments) { VSDK::onWinnerDeclared(arguments.at(0).As<bool>()); }

const ProxyClass kProxyClasses[] = {
    {"VideoCallback", "com.vostrel.admobvsdk.mediation.VideoCallback",
     Echoing("VideoCallback ",
             {"onVideoLoaded", "onVideoFailToLoad", "onVideoStarted", "onVideoPlaybackError", "onVideoClicked",
              "onVideoClosed"},
             {{"onVideoCompleted", "VideoCallback onVideoCompleted", MarkReward}})},
    {"InterstitialCallback", "com.vostrel.admobvsdk.mediation.InterstitialCallback",
     Echoing("InterstitialCallback ", {"onAdLoaded", "onAdFailToLoaded", "onAdShown", "onAdClicked", "onAdDismissed"})},
    {"AskPermissionObserver", "com.vostrel.admobvsdk.observers.AskPermissionObserver"},
    {"InitApiObserver", "com.vostrel.vsdk.network.observers.InitApiObserver"},
    {"FyberObserver",
     "com.vostrel.vsdk.network.observers.FyberObserver",
     {{"onFyberCoinsReceived", "Fyber Coins Received {0}"}, {"onFyberError", "Fyber Error {0}"}}},
    {"RewardMerchandiseObserver",
     "com.vostrel.vsdk.rewardmerchandise.RewardMerchandiseCallback",
     {{"onSuccess", "", ReportMerchandiseSuccess}, {"onFailure", "", ReportMerchandiseFailure}}},
    {"SubmitWinnerObserver",
     "com.vostrel.vsdk.rewardmerchandise.SubmitWinnerListener",
     {{"onWinnerDeclared", "", ReportWinner}}},
    RewardsObserver("CheckWinnerDetailsSubmitted",
                    {{"onWinnerDetailsSubmitted", "CheckWinnerDetailsSubmitted onWinnerDetailsSubmitted {0}"}}),
    RewardsObserver("CheckIfWinnerObserver", Echoing("CheckIfWinnerObserver ", {"onSuccess", "onFailure"})),
    RewardsObserver("IsWinnerObserver"),
    RewardsObserver("LeaderboardRewardsObserver"),
    RewardsObserver("LevelBaseRewardsObserver"),
    RewardsObserver("LevelBaseWinnerObserver"),
    RewardsObserver("ScorePostObserver", {{"onSuccess"}, {"onFailure", "onFailure {0}"}}),
    RewardsObserver("UpcomingCampaignsObserver", {{"onResponse", "UpcomingCampaignsObserver onResponse {0}"}}),
    {"CheckApiObserver",
     "com.vostrel.vsdk.rewardmerchandise.RewardsCheckApiObserver",
     {{"onSuccess"}, {"onFailure"}},
     "RewardsCheckApiObserver constructor"},
    LoggingOnlyItsName({"WebViewListener",
                        "com.vostrel.vsdk.reward.WebViewListener",
                        {{"onWebViewClosed", "onWebViewClosed Succces: {0}result:{1} UserTotalPoints{2}"}}}),
    {"VostrelPokktCallBacks", "com.vostrel.vsdk.ad.pokkt.VostrelPokktCallBacks",
     Echoing("", {"onVideoCompleted", "onVideoDisplayed", "onVideoGratified"},
             {{"onDownloadCompleted", "onDownloadCompleted :{0}"},
              {"onDownloadFailed", "onDownloadFailed :{0}"},
              {"onVideoClosed", "onVideoClosed :{0}"},
              {"onVideoSkipped", "onVideoSkipped :"}})},
    {"SeventyNineCallback", "com.vostrel.vsdk.ad.seventynine.SeventyNineCallback",
     Echoing("",
             {"onAdStarted", "onVideoView50", "onAdFinished", "onClosed", "onAdClicked", "onSkipEnabled",
              "onErrorReceived"},
             {{"onVideoView25", "onVideoView25 "}, {"onVideoView75", "oonVideoView75"}})},
    LoggingOnlyItsName(NetworkObserver("AppAttributeObserver", "onAppAttributeFetched",
                                       "onAppAttributeFetched success:{0} error:{1}")),
    LoggingOnlyItsName(
        NetworkObserver("UserProfileObserver", "onUserFetched", "onUserFetched callback Called {0}error:{1}")),
    NetworkObserver("UserLeaderBoardObserver", "onUserLeaderBoardFetched",
                    "UserLeaderBoardObserver success:{0} message:{1}"),
    NetworkObserver("NearByObserver", "onNearByFetched", "NearByObserver success:{0} message:{1}"),
    NetworkObserver("DeleteAppObserver", "onAppDeleted"),
    NetworkObserver("UpdateAppObserver", "onAppUpdated"),
    NetworkObserver("UpdateUserProfileObserver", "onUserUpdated"),
    NetworkObserver("TerminateObserver", "onTerminated"),
    NetworkObserver("UploadPhoneContactsObserver", "onPhoneContactsUploaded"),
    NetworkObserver("GetNotificaitonObserver", "onNotificationFetched"),
    NetworkObserver("PostNotificationObserver", "onNotificationPushed"),
    NetworkObserver("NotificationSubscribeObserver", "onTopicSubscribed"),
    NetworkObserver("NotificationUnSubscribeObserver", "onTopicUnSubscribed"),
    NetworkObserver("NotificationToggleListener", "onNotificationToggle",
                    "onNotificationToggle success:{0} isEnable {1} message:{2}"),
    NetworkObserver("GoogleTokenValidObserver", "onTokenVerified", "onTokenVerified Success:{0}Error:{1}"),
    {"UnlockObserver",
     "com.vostrel.vsdk.network.observers.achievemnts.UnlockObserver",
     {{"onUnlocked", "onUnlocked success:{0} response:{2}"}}},
    {"IncrementObserver",
     "com.vostrel.vsdk.network.observers.achievemnts.IncrementObserver",
     {{"onIncremented", "onIncremented success:{0} response:{2}"}}},
    // Whoever knows a registration id can send to this device, so it stays out of the log.
    {"GCMIdObserver",
     "com.vostrel.vsdk.utils.GCMUtil$GCMIdObserver",
     {{"onGCMIdObtained", "GCMListener success:{0} Id:(withheld)"}}},
    {"GCMListener",
     "com.vostrel.vsdk.gcm.GCMListener",
     {{"onNotificationRecieved", "GCMListener type:{0} senderId:{1}"}}},
};

const ProxyClass& ClassNamed(std::string_view name) {
  const auto found = std::ranges::find(kProxyClasses, name, &ProxyClass::name);
  if (found == std::end(kProxyClasses)) throw std::logic_error(fmt::format("the proxy {} is not in the table", name));
  return *found;
}

void Perform(const ProxyMethod& method, const JavaArguments& arguments) {
  if (method.action) method.action(arguments);
  if (method.line.empty()) return;
  fmt::dynamic_format_arg_store<fmt::format_context> texts;
  for (const device::JavaValue& argument : arguments) texts.push_back(argument.ToText());
  Log::Info("{}", fmt::vformat(method.line, texts));
}

}  // namespace

SdkProxy::SdkProxy(std::string_view name) : JavaObject(ClassNamed(name).javaInterface) {
  const ProxyClass& proxyClass = ClassNamed(name);
  Log::Info("{}", proxyClass.creationLine);
  for (const ProxyMethod& method : proxyClass.methods) {
    DefineVariadic(method.name, [&method](const JavaArguments& arguments) {
      Perform(method, arguments);
      return device::JavaValue();
    });
  }
}

AskPermissionObserver::AskPermissionObserver() : SdkProxy("AskPermissionObserver") {
  Define("onAskPermission", [this](bool success) {
    AdmobObject::onAskPermission();
    onAskPermissionCalled.Raise(success);
  });
}

InitApiObserver::InitApiObserver() : SdkProxy("InitApiObserver") {
  Define("onApiInit", [this](bool success, const std::string& message) {
    Log::Info("onAPiInit success:{} message:{}", success, message);
    VSDK::onApiInit(success, message);
    onApiInitCalled.Raise(success, message);
  });
}

}  // namespace dravik
