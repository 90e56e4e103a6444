#pragma once

#include "core/prelude.h"
#include "device/java/java_value.h"

namespace dravik {

/// Asks for the permissions, and starts the ad mediation once they have been answered. It survives scene loads.
class AdmobObject final : public Component {
 public:
  static inline Ref<AdmobObject> instance;
  static void Describe(Type<AdmobObject>& type);

  /// Also releases the main scene and starts the SDK: neither waits for the player's answer.
  void AskPermission();
  /// Runs on the SDK's thread, whatever the answer was.
  static void onAskPermission();

 private:
  void OnCreated() override { Object().SurviveSceneLoads(); }
  void OnStarted() override;

  /// Set before the SDK is given the listener that reads it.
  static inline device::JavaRef context;
};

}  // namespace dravik
