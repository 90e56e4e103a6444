/*
 * Starts the ad mediation in two steps: AskPermission hands the SDK an observer and the current
 * activity, and onAskPermission uses that same activity to start the mediation with one listener
 * for videos and one for interstitials.
 */
#include "services/admob_object.h"

#include "core/startup/level_autoload.h"
#include "device/activity.h"
#include "engine/scene/type.h"
#include "services/sdk/vsdk_admob.h"
#include "services/vsdk.h"

namespace dravik {

void AdmobObject::Describe(Type<AdmobObject>& type) {
  type.Method("AskPermission", &AdmobObject::AskPermission).Method("onAskPermission", &AdmobObject::onAskPermission);
}

void AdmobObject::OnStarted() {
  instance = this;
  // Kept in a static, because onAskPermission is static and has no component to read it from.
  context = device::CurrentActivity();
}

void AdmobObject::AskPermission() {
  VSDKAdmob::Util::setPermissionDialog(true);
  VSDKAdmob::Util::askPermission(context, std::make_shared<AskPermissionObserver>());
  LevelAutoload::instance->MakeMainActive();
  VSDK::instance->MakeReady();
}

void AdmobObject::onAskPermission() {
  const auto videoListener = std::make_shared<VideoCallback>();
  VSDKAdmob::AdMobMediation::init(context, videoListener, std::make_shared<InterstitialCallback>());
}

}  // namespace dravik
