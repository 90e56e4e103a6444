#pragma once

#include "core/prelude.h"

namespace dravik {

/// Rolls a shutter of buttons down and up.
class ButtonAnimation final : public Component {
 public:
  static void Describe(Type<ButtonAnimation>& type);

  void ToggleSettings(Ref<Toggle> toggle);
  void ShutterDown();
  void ShutterUp();

 private:
  void OnStarted() override;

  Ref<Animator> Sutter;
};

}  // namespace dravik
