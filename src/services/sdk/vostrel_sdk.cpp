#include "services/sdk/vostrel_sdk.h"

#include "device/activity.h"
#include "engine/base/log.h"

namespace dravik::bridge {
namespace {

using Analytics = VOSTRELSDK::Analytics;

constexpr GuardedOperation<void(Text, JavaRef), void(Text, TextMap)> kFlurryLog{Analytics::jcVs, "FlurryLogEvent"};
constexpr GuardedOperation<void(Text, JavaRef, Text), void(Text, TextMap, Text)> kTDLog{Analytics::jcVs, "TDLogEvent"};

}  // namespace

void Analytics::FlurryLogEvent(Text eventName) { kFlurryLog(eventName, JavaRef()); }

void Analytics::FlurryLogEvent(Text eventName, const TextMap& map) { kFlurryLog(eventName, map); }

void Analytics::TDLogEvent(Text eventName) { kTDLog(eventName, JavaRef(), eventName); }

void Analytics::TDLogEvent(Text eventName, const TextMap& map) { kTDLog(eventName, map, eventName); }

void Analytics::TDLogEvent(Text eventName, const TextMap& map, Text tableName) { kTDLog(eventName, map, tableName); }

void Analytics::AppsFlyer::initAppsFlyer() {
  if (!jcVsAppsFlyer.Exists()) return;
  const JavaRef activity = device::CurrentActivity();
  const auto task = std::make_shared<device::JavaObject>("java.lang.Runnable");
  task->Define("run", [application = activity->Call("getApplication")] {
    jcVsAppsFlyer.CallStatic("initAppsFlyer", {application});
    engine::Log::Info("===== initAppsFlyer");
  });
  activity->Call("runOnUiThread", {task});
}

void VOSTRELSDK::Event::postEvent(Text name, Text type, Text message) {
  const JavaRef builder = getEventBuilder();
  if (!builder) return;
  const JavaRef json = JavaClass("org.json.JSONObject").New();
  json->Call("put", {"message", message});
  builder->Call("setName", {name});
  builder->Call("setType", {type});
  builder->Call("setData", {json});
  jcVs.CallStatic("event", {builder->Call("build")});
}

void VOSTRELSDK::Notification::registerGCMListener(const JavaRef&, const Listener<GCMListener>& listener) {
  jcVs.CallStatic("registerGCMListener", {listener});
}

}  // namespace dravik::bridge
