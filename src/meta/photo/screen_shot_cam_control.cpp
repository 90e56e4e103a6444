/*
 * Lets the player orbit and zoom the camera around a target while the game stands still. Init
 * hangs the camera on a rotator placed at the target, and OnLateFrame turns touches and the wheel
 * into rotation and field of view. Disable resumes the game with a fixed view; RestoreView, called
 * after it, brings back the view saved by Init.
 */
#include "meta/photo/screen_shot_cam_control.h"

#include "core/sound_manager.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/type.h"
#include "hero/camera/cam_control.h"

namespace dravik {
namespace {

constexpr float kAxisPerPixel = 0.1f;
constexpr float kDegreesPerPinchPixel = 0.5f;
constexpr float kDegreesPerNotch = 5;
constexpr float kNarrowestView = 10, kWidestView = 150;
constexpr float kLowestCameraHeight = 0.05f;
constexpr Vec3 kExitPosition{0, 5, -5};
constexpr float kExitFieldOfView = 60;

}  // namespace

void ScreenShotCamControl::Describe(Type<ScreenShotCamControl>& type) {
  type.Field("target", &ScreenShotCamControl::target).Required();
  type.Field("cam", &ScreenShotCamControl::cam).Required();
  type.Field("xSpeed", &ScreenShotCamControl::xSpeed)
      .Field("ySpeed", &ScreenShotCamControl::ySpeed)
      .State("mode", &ScreenShotCamControl::mode)
      .Method("Init", &ScreenShotCamControl::Init)
      .Method("Disable", &ScreenShotCamControl::Disable)
      .Method("RestoreView", &ScreenShotCamControl::RestoreView);
}

void ScreenShotCamControl::Init() {
  SceneObject& eye = cam->Object();
  // Saved only when the mode is off, so that calling Init again does not replace the original view
  // with an orbiting one.
  if (mode == Mode::OFF) viewBefore = {eye.Parent(), eye.LocalPosition(), eye.LocalRotation(), cam->FieldOfView()};
  rotator = Scene::Top().AddChild("rotator");
  rotator->SetPosition(target->Position());
  eye.SetParent(rotator);
  if (const Ref<CamControl> control = cam->Get<CamControl>()) control->SetEnabled(false);
  mode = Mode::ON;
  Time::SetScale(0);
  SoundManager::SetMusicVolume(0);
}

// Leaves the rotator alive, because RestoreView takes it as the sign that there is a view to
// return to.
void ScreenShotCamControl::Disable() {
  if (const Ref<CamControl> control = cam->Get<CamControl>()) control->SetEnabled(true);
  mode = Mode::OFF;
  cam->Object().SetParent(nullptr);
  cam->Object().SetRotation(kNoRotation);
  cam->Object().SetPosition(kExitPosition);
  cam->SetFieldOfView(kExitFieldOfView);
  Time::SetScale(1);
  SoundManager::SetMusicVolume(1);
}

void ScreenShotCamControl::RestoreView() {
  if (!rotator) return;
  cam->Object().SetParent(viewBefore.parent);
  cam->Object().SetLocalPosition(viewBefore.position);
  cam->Object().SetLocalRotation(viewBefore.rotation);
  cam->SetFieldOfView(viewBefore.fieldOfView);
  // Emptying the reference makes a second call do nothing.
  std::exchange(rotator, {})->Destroy();
}

void ScreenShotCamControl::OnLateFrame() {
  if (mode == Mode::OFF) return;
  const std::span<const Touch> touches = Input::Touches();
  if (!touches.empty()) Orbit(touches[0]);
  if (touches.size() == 2) {
    const Vec2 apart = touches[0].position - touches[1].position;
    // Takes each finger back by its own movement. If the gap grew from 280 to 300 pixels, the zoom
    // is (280 - 300) * 0.5 = -10 degrees, a narrower view.
    const Vec2 apartBefore = apart - touches[0].delta + touches[1].delta;
    Zoom((glm::length(apartBefore) - glm::length(apart)) * kDegreesPerPinchPixel);
  }
  if (Input::Wheel() != 0) Zoom(-Input::Wheel() * kDegreesPerNotch);
}

void ScreenShotCamControl::Orbit(const Touch& touch) {
  if (touch.phase == TouchPhase::Began) {
    // x and y count from this rotation, so each new touch continues from where the last one left
    // the camera.
    startRotation = rotator->Rotation();
    x = y = 0;
  }
  if (touch.phase != TouchPhase::Moved) return;

  const auto reorient = [this] {
    // The last factor drops the roll and keeps the horizon level.
    rotator->SetEulerAngles(ToEuler(FromEuler({y, x, 0}) * startRotation) * Vec3(1, 1, 0));
  };
  // Uses real time, since Init has set the time scale to 0.
  const Vec2 turn = touch.delta * kAxisPerPixel * Vec2(xSpeed, ySpeed) * Time::RealDelta();
  x += turn.x;
  y -= turn.y;
  reorient();
  // The height is known only after turning, so a turn that goes too low has its vertical part
  // undone while the sideways part stays.
  if (cam->Object().Position().y >= kLowestCameraHeight) return;
  // There is nothing to see from beneath the road.
  y += turn.y;
  reorient();
}

void ScreenShotCamControl::Zoom(float degrees) {
  // At 13 degrees, a notch of -5 stops at 10 rather than 8.
  cam->SetFieldOfView(std::clamp(cam->FieldOfView() + degrees, kNarrowestView, kWidestView));
}

}  // namespace dravik
