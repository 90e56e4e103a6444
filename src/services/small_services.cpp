#include "services/small_services.h"

#include "device/activity.h"
#include "engine/runtime/app.h"

namespace dravik {

void Permissions::OnCreated() { App::SetKeepsScreenAwake(true); }

bool AppChecker::IsAppInstalled(const std::string& packageName) {
  try {
    const auto packageManager = device::CurrentActivity()->Call("packageManager").As<device::JavaRef>();
    return !packageManager->Call("launchIntentOf", {packageName}).IsNull();
  } catch (const device::JavaError&) {
    return false;
  }
}

}  // namespace dravik
