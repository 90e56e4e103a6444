/*
 * Builds the Java objects through which the game reaches its activity, application and package
 * manager, and answers them from the device settings.
 */
#include "device/activity.h"

#include <algorithm>

#include "device/settings.h"
#include "engine/runtime/runtime.h"

namespace device {
namespace {

JavaRef LaunchIntentOf(const std::string& package) {
  const std::vector<std::string>& installed = Settings::Current().installedApps;
  // An empty reference means that the package is not among the installed apps.
  if (std::ranges::find(installed, package) == installed.end()) return {};
  return std::make_shared<JavaObject>("Intent");
}

JavaRef MakeActivity() {
  auto application = std::make_shared<JavaObject>("Application");
  auto packageManager = std::make_shared<JavaObject>("PackageManager");
  packageManager->Define("launchIntentOf", LaunchIntentOf);

  auto activity = std::make_shared<JavaObject>("Activity");
  // The task is queued, not run inside the call, and the lambda's copy of the reference keeps it
  // alive until then.
  activity->Define("getApplication", [application] { return application; })
      .Define("packageManager", [packageManager] { return packageManager; })
      .Define("runOnUiThread", [](const JavaRef& task) { engine::Runtime::Post([task] { task->Call("run"); }); });
  return activity;
}

}  // namespace

void AddSystemClasses(JavaMachine& machine) {
  // A function, so the level is read from the settings on request.
  machine.AddClass("android/os/Build$VERSION").fields["SDK_INT"] = [] { return Settings::Current().apiLevel; };
}

JavaRef CurrentActivity() {
  // Built on the first call, then shared by all callers.
  static const JavaRef activity = MakeActivity();
  return activity;
}

}  // namespace device
