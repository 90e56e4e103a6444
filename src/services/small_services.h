#pragma once

#include "core/prelude.h"

namespace dravik {

/// Keeps the screen awake.
class Permissions final : public Component {
 public:
  static void Describe(Type<Permissions>& type);

  // Events that are no longer sent.
  void TDLog_Firstlaunch_Splash_Screen(int) {}
  void TDLog_Firstlaunch_User(int) {}

 private:
  void OnCreated() override;
};

struct AppChecker {
  /// False too when the device cannot tell.
  static bool IsAppInstalled(const std::string& packageName);
};

/// The places of two ad networks that the game does not use.
class ChartBoostControl final : public Component {};
class UAd final : public Component {};

}  // namespace dravik
