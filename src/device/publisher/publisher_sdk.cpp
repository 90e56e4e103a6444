#include "device/publisher/publisher_sdk.h"

#include <fmt/core.h>

#include "device/settings.h"
#include "engine/runtime/app.h"
#include "engine/runtime/runtime.h"

namespace device {
namespace {

using engine::Calendar;

std::string NestedName(std::string_view outer, std::string_view nested) {
  return nested.empty() ? std::string(outer) : fmt::format("{}${}", outer, nested);
}

}  // namespace

PublisherSdk::PublisherSdk(JavaMachine& machine, const Identity& identity) : machine(machine), identity(identity) {
  AddStartUp();
  AddUtilities();
  AddAnalytics();
  AddPermissions();
  AddAds();
  AddAttributes();
  AddIdleOperations();
  AddUnavailableRequests();
  AddBuildersAndConstants();
}

void PublisherSdk::AwaitListeners() { listeners.WaitUntilIdle(); }

JavaClassBody& PublisherSdk::SdkClass(std::string_view nested) {
  return machine.AddClass(NestedName("com.vostrel.vsdk.VOSTRELSDK", nested));
}

JavaClassBody& PublisherSdk::MediationClass(std::string_view nested) {
  return machine.AddClass(NestedName("com.vostrel.admobvsdk.VSDKAdMob", nested));
}

void PublisherSdk::Answer(const JavaRef& listener, std::string method, JavaArguments arguments) {
  if (!listener) return;
  listeners.Post(
      [listener, method = std::move(method), arguments = std::move(arguments)] { listener->Call(method, arguments); });
  engine::Runtime::Post([this] {
    AwaitListeners();
    const std::lock_guard lock(mediationLock);
    adsLoaded = videoListener != nullptr;
  });
}

void PublisherSdk::AddStartUp() {
  const auto start = [this](const JavaRef& listener) {
    const bool online = Settings::Current().online;
    Answer(listener, "onApiInit", {online, online ? "ready" : "no network"});
  };
  SdkClass("Api").Define("apiInit", start).Define("apiCreate", start);
  SdkClass().Define("initializeVSDK", [this](const JavaRef&) { apiStarted = true; });
}

void PublisherSdk::AddUtilities() {
  for (JavaClassBody* util : {&SdkClass("Util"), &MediationClass("Util")}) {
    util->Define("getUserId", [this] { return identity.userId; })
        .Define("getCurrentDate", [] { return Calendar::Now().DateText(); })
        .Define("getCurrentTime", [] { return Calendar::Now().TimeText(); })
        .Define("getAppVersion", [] { return engine::App::Version(); });
  }
  SdkClass("Util")
      .Define("isApiInited", [this] { return apiStarted.load(); })
      .Define("isOnline", [] { return Settings::Current().online; })
      .Define("getSessionID", [this] { return fmt::format("{:.8}-{}", identity.userId, identity.launchNumber); })
      .Define("getLifeTimeSessionNumber", [this] { return identity.launchNumber; })
      .Define("getLifeTimeDay", [this] {
        return (Calendar::Now().Seconds() - identity.firstLaunch.Seconds()) / engine::DateTime::kSecondsPerDay;
      });
  MediationClass("Util")
      .Define("getAndroidAPILevel", [] { return Settings::Current().apiLevel; })
      .Define("getGamePackage", [] { return "com.vostrel.quillo.superdravik"; });
}

void PublisherSdk::AddAnalytics() {
  SdkClass("Analytics")
      .Define("isEnabled", [] { return true; })
      .Define("TDLogEvent", [this](const std::string& event, const JavaRef& fields, const std::string& table) {
        analytics.Queue(event, table, fields);
      });
  SdkClass("Analytics$TreasureData")
      .Define("uploadEventsTD", [this] { analytics.Upload(); })
      .Define("checkIfFirstRun", [this] { return identity.launchNumber == 1; });
}

}  // namespace device
