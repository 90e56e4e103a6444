#pragma once

#include "core/prelude.h"

namespace dravik {

/// Switches the camera's visual effects, and stores the choice.
class CameraEffectManager final : public Component {
 public:
  static void Describe(Type<CameraEffectManager>& type);
  static bool AreEffectsOn();

  void ToggleEffects(Ref<Toggle> toggle);

 private:
  std::vector<Ref<Component>> effects;
};

}  // namespace dravik
