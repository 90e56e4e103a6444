#pragma once

#include <functional>

#include "device/screens/device_screen.h"

namespace device {

/// An ad: a card that counts down and goes away, unless the player closes it first.
class AdScreen final : public DeviceScreen {
 public:
  static void Describe(Type<AdScreen>& type);

  /// `isLeftEarly` closes it halfway, as an impatient player would. `onEnd` is told whether it ran to its end.
  static void Show(const std::string& prefab, bool isLeftEarly, std::function<void(bool)> onEnd);

 private:
  void OnOverlayFrame(float realSeconds) override;
  void Leave() { End(false); }
  void End(bool completed);

  float seconds = 1;
  Ref<engine::Label> countdown;
  Ref<engine::Slider> bar;
  /// These grow slowly, and those turn, for as long as it runs.
  std::vector<Ref<SceneObject>> zooming, turning;

  float elapsed = 0;
  bool isLeftEarly = false;
  std::function<void(bool)> onEnd;
};

}  // namespace device
