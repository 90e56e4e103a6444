#pragma once

#include "engine/content/scene_loader.h"
#include "engine/runtime/overlay.h"

namespace engine {
class Label;
class Slider;
}  // namespace engine

namespace device {

using engine::Ref;
using engine::SceneObject;
using engine::Type;

/// A screen of the device's own, shown over the game from a prefab of content/prefabs/device.
class DeviceScreen : public engine::Overlay {
 protected:
  /// Between frames only.
  template <class Screen>
  static Screen& Open(const std::string& prefab) {
    SceneObject& object = engine::SceneLoader::Instantiate(prefab);
    object.SurviveSceneLoads();
    return *object.Get<Screen>();
  }

 private:
  void OnOverlayFrame(float) override {}
};

}  // namespace device
