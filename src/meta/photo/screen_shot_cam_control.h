#pragma once

#include "core/prelude.h"

namespace engine {
struct Touch;
}

namespace dravik {

/// Photo mode: the game stands still while one finger orbits the camera around the hero, and two or the wheel zoom.
class ScreenShotCamControl final : public Component {
 public:
  enum class Mode { ON, OFF };

  static void Describe(Type<ScreenShotCamControl>& type);

  void Init();
  /// Leaves the camera at the scene root, in a fixed pose.
  void Disable();
  /// Puts the camera back as `Init` found it.
  void RestoreView();

 private:
  struct View {
    Ref<SceneObject> parent;
    Vec3 position{0};
    Quat rotation = kNoRotation;
    float fieldOfView = 0;
  };

  void OnLateFrame() override;
  void Orbit(const Touch& touch);
  void Zoom(float degrees);

  Ref<SceneObject> target;
  float xSpeed = 125;
  float ySpeed = 50;
  Ref<Camera> cam;

  Mode mode = Mode::OFF;
  Ref<SceneObject> rotator;
  /// Degrees turned since the finger came down.
  float x = 0;
  float y = 0;
  Quat startRotation = kNoRotation;
  View viewBefore;
};

}  // namespace dravik
