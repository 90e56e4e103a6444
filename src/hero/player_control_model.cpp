/*
 * Turns the hero towards the road or the villain, swaps the model he wears and shrinks him for the
 * giant robot. Both turns run as routines under the one handle `playerEnum`, and starting a turn
 * restarts that handle, so two turns don't pull at his rotation together. A villain scene begins
 * in RotateTowardsvillain and ends in FaceObstacles, which puts the hero back into play.
 */
#include "engine/render/mesh_renderer.h"
#include "engine/scene/type.h"
#include "hero/player_animation_control.h"
#include "hero/player_control.h"
#include "hero/ridden_model.h"
#include "hero/thruster_control.h"

namespace dravik {
namespace {

constexpr float kTurnToRoadRate = 10;
constexpr float kTurnToVillainRate = 20;
constexpr float kYawTolerance = 0.1f;
constexpr float kNoticeVillainDelay = 0.5f;
constexpr float kStareAtVillainTime = 2.4f;
constexpr float kInsideRobotScale = 0.001f;

}  // namespace

void PlayerControl::DescribeModel(Type<PlayerControl>& type) {
  using Self = PlayerControl;
  type.Field("speedBoostollider", &Self::speedBoostollider).Required().Field("shipModel", &Self::shipModel);
  type.State("helmet", &Self::helmet).State("hat", &Self::hat);
  type.Method("SetShipModel", &Self::SetShipModel)
      .Method("SetHelmet", &Self::SetHelmet)
      .Method("SetHat", &Self::SetHat);
  type.Method("FaceObstacles", &Self::FaceObstacles).Method("RotateTowardsvillain", &Self::RotateTowardsvillain);
  type.Method("SetForGiantRobot", &Self::SetForGiantRobot).Method("UnsetForGiantRobot", &Self::UnsetForGiantRobot);
  type.Method("EnableSpeedBoostController", &Self::EnableSpeedBoostController);
  type.Method("DisableSpeedBoostCollider", &Self::DisableSpeedBoostCollider);
}

void PlayerControl::FaceObstacles() {
  playerState = PlayerState::Playing;
  Restart(playerEnum, RotatePlayerToObstacles());
  RefillHitPoints();
}

void PlayerControl::RotateTowardsvillain() {
  // He goes back to his starting place first, so the turn and the stare play there.
  Object().SetPosition(initPosition);
  Restart(playerEnum, RotatePlayerToVillain());
  PlayerAnimationControl::FaceVillain();
}

Routine PlayerControl::RotatePlayerToObstacles() { return TurnTo(0, kTurnToRoadRate); }

// The waits alone last 0.5 + 2.4 = 2.9 seconds, and the turn adds to that. FaceObstacles, with its
// change to the Playing state and its refill of hit points, comes only after them.
Routine PlayerControl::RotatePlayerToVillain() {
  co_await Seconds(kNoticeVillainDelay);
  co_await TurnTo(180, kTurnToVillainRate);
  co_await Seconds(kStareAtVillainTime);
  FaceObstacles();
  PlayerAnimationControl::FaceObstacles();
}

// Each frame closes a share of the angle that is left: at rate 10 and a frame of 0.02 seconds that
// is a fifth, so the turn starts fast and slows down.
Routine PlayerControl::TurnTo(float yaw, float rate) {
  const Quat target = FromEuler({0, yaw, 0});
  while (std::abs(DeltaAngle(Object().EulerAngles().y, yaw)) > kYawTolerance) {
    Object().SetRotation(Lerp(Object().Rotation(), target, rate * Time::Delta()));
    co_await NextFrame();
  }
  // The loop stops up to 0.1 degrees short, and this removes the rest.
  Object().SetRotation(target);
}

// A null model leaves the present one in place. The new one is a copy that hangs below the hero,
// so it moves and scales with him.
void PlayerControl::SetShipModel(Ref<SceneObject> model) {
  if (!model) return;
  if (shipModel) {
    // Swapped while the scene loads, it would still wake up after its successor and take that one's place.
    shipModel->SetActive(false);
    shipModel->Destroy();
  }
  shipModel = model->Copy(Object().Position(), Object().Rotation(), Object());
  // His other faces, his dizzy stars and the mark of a crash first show in the middle of a run.
  MeshRenderer::UploadSoonBelow(*shipModel);
}

// The pivot comes from the figure's VehicleParent, so a figure without one is refused here, before
// SetShipModel destroys the old model.
void PlayerControl::SetPlayerModel(Ref<SceneObject> figure, Ref<SceneObject> vehicle) {
  if (!figure || !figure->Get<VehicleParent>() || !vehicle) return;
  SetShipModel(figure);
  const Ref<SceneObject> pivot = shipModel->Get<VehicleParent>()->VehiclePivot();
  MeshRenderer::UploadSoonBelow(vehicle->Copy(pivot->Position(), kNoRotation, pivot));
}

void PlayerControl::SetForGiantRobot() {
  Object().SetLocalScale(Vec3(kInsideRobotScale));
  if (ThrusterControl::instance) ThrusterControl::instance->StopThrusters();
}

void PlayerControl::UnsetForGiantRobot() {
  Object().SetLocalScale(kOne);
  if (ThrusterControl::instance) ThrusterControl::instance->StartThrusters();
}

void PlayerControl::EnableSpeedBoostController() {
  speedBoostollider->SetActive(true);
  PlayerAnimationControl::StartFlying();
}

void PlayerControl::DisableSpeedBoostCollider() {
  speedBoostollider->SetActive(false);
  PlayerAnimationControl::StopFlying();
}

}  // namespace dravik
