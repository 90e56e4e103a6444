#pragma once

#include <functional>

#include "device/screens/device_screen.h"

namespace device {

/// The system's question whether the game may have its permissions.
class PermissionDialog final : public DeviceScreen {
 public:
  static void Describe(Type<PermissionDialog>& type);

  static void Show(std::function<void(bool granted)> onAnswer);

 private:
  void Answer(bool granted);

  std::function<void(bool)> onAnswer;
};

}  // namespace device
