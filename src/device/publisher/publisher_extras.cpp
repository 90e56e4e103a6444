#include <fmt/core.h>

#include "device/publisher/publisher_sdk.h"
#include "engine/base/text.h"
#include "engine/runtime/app.h"

namespace device {
namespace {

constexpr const char* kUnavailable = "not available on this device";

/// Gives each of the blank-separated `methods` the same answer, whatever it is passed.
void AnswerPlainly(JavaObject& target, std::string_view methods, const JavaValue& answer = {}) {
  for (const std::string_view method : engine::Split(methods, ' ')) {
    target.DefineVariadic(method, [answer](const JavaArguments&) { return answer; });
  }
}

/// It keeps what its setters are given, and builds a JSON object of that.
JavaRef MakeBuilder(std::string_view className) {
  auto builder = std::make_shared<JavaObject>(className);
  auto built = std::make_shared<JavaMap>("org.json.JSONObject");
  for (const std::string property : {"Name", "Type", "Data"}) {
    builder->Define("set" + property, [built, property](const JavaValue& value) { built->Put(property, value); });
  }
  builder->Define("build", [built] { return built; });
  return builder;
}

}  // namespace

void PublisherSdk::AddAttributes() {
  const auto keep = [this](std::string_view owner, std::string_view setter, std::string_view getter) {
    std::string& value = attributes[fmt::format("{}.{}", owner, getter)];
    SdkClass(owner).Define(setter, [&value](const std::string& text) { value = text; });
    SdkClass(owner).Define(getter, [&value] { return value; });
  };
  for (const std::string name :
       {"FirstName", "LastName", "Email", "Age", "Gender", "City", "Address", "Phone", "ProfilePic", "GameInterests"}) {
    keep("User", "update" + name, "get" + name);
  }
  keep("App", "updateVersion", "getAppVersion");
  keep("App", "updateAppName", "getAppName");
  keep("AppConfig", "updateParams", "getAppConfigString");
  attributes["App.getAppVersion"] = engine::App::Version();

  const std::string created = identity.firstLaunch.DateText() + ' ' + identity.firstLaunch.TimeText();
  for (const char* owner : {"App", "Device", "User"}) {
    AnswerPlainly(SdkClass(owner), "getCreatedOnTime getUpdatedOnTime", created);
    AnswerPlainly(SdkClass(owner), "clearAdditionalParam updateAdditionalParams");
  }
  AnswerPlainly(SdkClass("User"), "getVostrelId", identity.userId);

  SdkClass()
      .Define("getAllParams", [this] { return parameters; })
      .Define("clearAllParams", [this] { parameters = std::make_shared<JavaMap>(); })
      .Define("addParams", [this](const JavaRef& added) {
        for (const auto& [key, value] : JavaCast<JavaMap>(added).entries) JavaCast<JavaMap>(parameters).Put(key, value);
      });
}

void PublisherSdk::AddIdleOperations() {
  struct Row {
    const char* nestedClass;
    const char* methods;
    JavaValue answer;
  };
  const Row rows[] = {
      {"", "init onPause onResume onDestroy"},
      {"Acquisition", "getInstallData"},
      {"Analytics", "FlurryLogEvent logEvent startSession stopSession"},
      {"Analytics$TreasureData", "initTreasureData setEncyptionKeyTD setDefaultDatabaseTD setDefaultTableNameTD"},
      {"Analytics$TreasureData", "startSessionTD endSessionTD addFirstEventTD"},
      {"Analytics$AppsFlyer", "initAppsFlyer trackEventAppsFlyer"},
      {"AppConfig", "getAppConfig initialSave reflectFromAppConfig"},
      {"AppConfig", "getGameConfig getLeaderboradID getLeaderboradTitle", ""},
      {"Device", "getModel getManufacturer getOs getMcc getMnc", ""},
      {"Event", "event"},
      {"FirebaseVSDK", "getFCMTokenId", ""},
      {"Logger", "setLogLevel enableFileLogging"},
      {"Notification", "enableGCMNotification registerGCMListener customizeNotificationWhenAppNotRunning"},
      {"Offerwall", "isOfferAvailable", false},
      {"Persist", "updateUserDetails updateAppAttributes deleteAppAttributes terminate"},
      {"Persist$Event", "persistevent"},
      {"Persist$Notification", "pushNotification enable disable subscribeToTopic unSubscribeToTopic"},
      {"Resource", "getApplicationResourceId getSystemResourceId", 0},
      {"RewardMerchandise", "init"},
      {"RewardMerchandise", "isCampaignsAvailable", false},
      {"RewardMerchandise", "getCampaignsResponse", "[]"},
      {"Token", "clearTokens updateTokens"},
      {"URL", "changeBaseURL"},
      {"User", "updateFBId updateGoogleId"},
      {"Util", "setReuqestTimeout"},
  };
  for (const Row& row : rows) AnswerPlainly(SdkClass(row.nestedClass), row.methods, row.answer);

  AnswerPlainly(MediationClass(), "init");
  AnswerPlainly(MediationClass("AdMobMediation"), "loadAdMobInterstitial loadAdMobRewardedVideo logSpotIndex");
  AnswerPlainly(MediationClass("AdMobMediation"), "onDestroy onPause onResume onStop onBackPressed");
  AnswerPlainly(MediationClass("Util"), "openPermissionSetting");
  AnswerPlainly(MediationClass("Util"), "shouldShowRequestPermissionRationale", false);
}

void PublisherSdk::AddUnavailableRequests() {
  struct Row {
    const char* nestedClass;
    const char* methods;
    const char* listenerMethod;
    JavaArguments answer = {false, kUnavailable};
  };
  const Row rows[] = {
      {"Api", "getUserProfile", "onUserFetched"},
      {"Api", "updateUserDetails", "onUserUpdated"},
      {"Api", "getAppAttributes", "onAppAttributeFetched"},
      {"Api", "updateAppAttributes", "onAppUpdated"},
      {"Api", "deleteAppAttributes", "onAppDeleted"},
      {"Api", "terminate", "onTerminated"},
      {"Notification", "getNotification", "onNotificationFetched"},
      {"Notification", "pushNotification", "onNotificationPushed"},
      {"Notification", "enable disable", "onNotificationToggle", {false, false, kUnavailable}},
      {"Notification", "subscribeToTopic", "onTopicSubscribed"},
      {"Notification", "unSubscribeToTopic", "onTopicUnSubscribed"},
      {"Offerwall", "showOfferwall", "onFyberError", {kUnavailable}},
      {"Push", "getGCMId", "onGCMIdObtained", {false, ""}},
      {"RewardMerchandise", "checkIsUserWinner", "onFailure", {"", "", std::int64_t{0}}},
      {"RewardMerchandise", "submitWinnerDetails submitWinnerRewardsDetails", "onWinnerDetailsSubmitted", {false}},
      {"RewardMerchandise", "isUserWinner checkIfUserIsLevelBaseWinner submitScore", "onFailure", {kUnavailable}},
      {"RewardMerchandise", "getLeaderboardRewards getLevelBaseRewards", "onFailure", {kUnavailable}},
      {"RewardMerchandise", "getUpcomingCampaigns", "onResponse", {"[]"}},
  };
  for (const Row& row : rows) {
    for (const std::string_view method : engine::Split(row.methods, ' ')) {
      // The listener comes last, where a request has one.
      SdkClass(row.nestedClass).DefineVariadic(method, [this, row](const JavaArguments& arguments) {
        const JavaRef* last = arguments.empty() ? nullptr : std::get_if<JavaRef>(&arguments.back().Unboxed());
        if (last && *last && (*last)->ClassName().starts_with("com.vostrel.")) {
          Answer(*last, row.listenerMethod, row.answer);
        }
        return JavaValue();
      });
    }
  }
}

void PublisherSdk::AddBuildersAndConstants() {
  SdkClass("Event").Define("getEventBuilder", [] { return MakeBuilder("EventBuilder"); });
  SdkClass("Notification")
      .Define("getNotificationBuilder", [] { return MakeBuilder("NotificationBuilder"); })
      .Define("getNotificationDecorationBuilder", [] { return MakeBuilder("NotificationDecorationBuilder"); });

  // Each constant is a key that is spelt like its own name.
  const std::pair<const char*, const char*> tables[] = {
      {"AppConfig", "INITIAL_CONFIG"},
      {"Auth", "VOSTREL_SECRET AUTHORIZATION ACCESS_TOKEN REFRESH_TOKEN VOSTREL_ID"},
      {"LeaderBoard", "TYPE START LIMIT TIMESPAN"},
      {"LeaderBoard$LeaderBoardType", "WINS PLAYED LEVEL"},
  };
  for (const auto& [table, names] : tables) {
    JavaClassBody& constants = machine.AddClass(fmt::format("com/vostrel/vsdk/constants/VostrelConstants${}", table));
    for (const std::string_view name : engine::Split(names, ' ')) {
      constants.fields[std::string(name)] = [name] { return name; };
    }
  }
}

}  // namespace device
