/*
 * Keeps the screen on from the moment a component is created, and tells whether another app can be
 * launched on this device.
 */
#include "services/small_services.h"

#include "device/activity.h"
#include "engine/runtime/app.h"
#include "engine/scene/type.h"

namespace dravik {

void Permissions::Describe(Type<Permissions>& type) {
  type.Method("TDLog_Firstlaunch_Splash_Screen", &Permissions::TDLog_Firstlaunch_Splash_Screen)
      .Method("TDLog_Firstlaunch_User", &Permissions::TDLog_Firstlaunch_User);
}

void Permissions::OnCreated() { App::SetKeepsScreenAwake(true); }

bool AppChecker::IsAppInstalled(const std::string& packageName) {
  try {
    const auto packageManager = device::CurrentActivity()->Call("packageManager").As<device::JavaRef>();
    // The test is for a launch intent, so a package that has none counts as not installed.
    return !packageManager->Call("launchIntentOf", {packageName}).IsNull();
  } catch (const device::JavaError&) {
    return false;
  }
}

}  // namespace dravik
