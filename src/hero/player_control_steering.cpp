/*
 * Turns buttons, device tilt and swipes into sideways movement, a lean and jumps. The chosen input
 * mode decides which of these count: buttons write `movementSide`, GetSteerInput reads that or the
 * tilt, and MoveSideways and Roll ease the hero towards `steerValue`. Jumps come in through
 * GePressedJump or PlayerJump, which share Leap and one count of jumps, so the limit holds for
 * both.
 */
#include "core/difficulty.h"
#include "core/game_manager.h"
#include "core/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/input/input.h"
#include "engine/scene/type.h"
#include "engine/storage/prefs.h"
#include "hero/player_animation_control.h"
#include "hero/player_control.h"
#include "hero/ridden_model.h"
#include "hero/road_info.h"
#include "hero/swipe_manager.h"
#include "meta/hud/hud.h"
#include "meta/menus/menu_system.h"

namespace dravik {
namespace {

constexpr float kRoadHalfWidth = 1.35f;
// The second leap brings the count to 2, and another is refused until the count is back at 0.
constexpr int kMostJumps = 2;
constexpr float kJumpResetDelay = 0.7f;
constexpr float kHeightRate = 10;
constexpr float kHeightTolerance = 1e-4f;

}  // namespace

void PlayerControl::DescribeSteering(Type<PlayerControl>& type) {
  using Self = PlayerControl;
  type.Field("jumpFxs", &Self::jumpFxs).Required();
  type.Field("inputMode", &Self::inputMode).Field("accelerometerSensitivity", &Self::accelerometerSensitivity);
  type.Field("steerSpeed", &Self::steerSpeed).Field("tiltAngle", &Self::tiltAngle).Field("tiltSpeed", &Self::tiltSpeed);
  type.State("steer", &Self::steer).State("tilt", &Self::tilt).State("steerValue", &Self::steerValue);
  type.State("movementSide", &Self::movementSide).State("jumpCount", &Self::jumpCount);
  type.State("roadLeftOffsetX", &Self::roadLeftOffsetX).State("roadRightOffsetX", &Self::roadRightOffsetX);
  type.State("playerHalfWidth", &Self::playerHalfWidth);
  type.Property("Steer", &Self::Steer).Property("SteerValue", &Self::SteerValue).Property("Tilt", &Self::Tilt);
  type.Property("PlayerPath", &Self::PlayerPath);
  type.Method("BtnTiltInput", &Self::BtnTiltInput).Method("BtnDriveInput", &Self::BtnDriveInput);
  type.Method("BtnTapInput", &Self::BtnTapInput).Method("BtnPressInput", &Self::BtnPressInput);
  type.Method("ToggleTiltInput", &Self::ToggleTiltInput).Method("ToggleTapInput", &Self::ToggleTapInput);
  type.Method("ToggleInputMode", &Self::ToggleInputMode).Method("SetInputMode", &Self::SetInputMode);
  type.Method("GePressedLeft", &Self::GePressedLeft).Method("GePressedRight", &Self::GePressedRight);
  type.Method("GePressedUp", &Self::GePressedUp).Method("GePressedMove", &Self::GePressedMove);
  type.Method("ReleaseLeft", &Self::ReleaseLeft).Method("ReleaseRight", &Self::ReleaseRight);
  type.Method("ResetMovementSide", &Self::ResetMovementSide).Method("GetSteerInput", &Self::GetSteerInput);
  type.Method("SetPlayerHalfWidth", &Self::SetPlayerHalfWidth).Method("HeightAnimation", &Self::HeightAnimation);
  type.Method("GePressedJump", &Self::GePressedJump).Method("GePressedJumpReset", &Self::GePressedJumpReset);
  type.Method("PlayerJump", &Self::PlayerJump);
}

void PlayerControl::BtnTiltInput() { ChooseInputMode(MobileInputMode::Accelerometer); }
void PlayerControl::BtnDriveInput() { ChooseInputMode(MobileInputMode::Drive); }
void PlayerControl::BtnTapInput() { ChooseInputMode(MobileInputMode::Touch); }
void PlayerControl::BtnPressInput() { ChooseInputMode(MobileInputMode::Press); }

void PlayerControl::ToggleTiltInput(bool isOn) {
  if (isOn) BtnTiltInput();
}

// Tap here means the Press mode, not Touch. Switching off changes nothing, unlike in
// ToggleInputMode, where off selects Drive.
void PlayerControl::ToggleTapInput(bool isOn) {
  if (isOn) BtnPressInput();
}

void PlayerControl::ToggleInputMode(bool isOn) {
  ChooseInputMode(isOn ? MobileInputMode::Accelerometer : MobileInputMode::Drive);
}

// The saved flag only tells tilt from the rest: Drive, Touch and Press are all stored as true.
void PlayerControl::ChooseInputMode(MobileInputMode mode) {
  const bool isTap = mode != MobileInputMode::Accelerometer;
  Prefs::SetBool("WillTap", isTap);
  SetInputMode(isTap);
  inputMode = mode;
}

// This also takes the speed afresh from the difficulty and puts 2 over the steering speed and tilt
// angle set in the scene, so a change of mode in a run affects more than the HUD.
void PlayerControl::SetInputMode(bool isTap) {
  speed = difficultyData->GetDifficulty().playerSpeed;
  steerSpeed = 2;
  tiltAngle = 2;
  SpeedUp();
  HUD& hud = *GameManager::MenuSystem()->HUD();
  isTap ? hud.SetTapUI() : hud.SetTiltUI();
}

// The later press wins, while the two flags remember which buttons are still down for the release.
void PlayerControl::GePressedLeft() {
  holdsLeft = true;
  movementSide = -kButtonSteering;
}

void PlayerControl::GePressedRight() {
  holdsRight = true;
  movementSide = kButtonSteering;
}

void PlayerControl::GePressedUp() {
  holdsLeft = holdsRight = false;
  movementSide = 0;
}

// From 0 the first call gives -1, and later calls swap between 1 and -1.
void PlayerControl::GePressedMove() { movementSide = movementSide == -1 ? 1 : -1; }

// If the other button is still down, steering passes to it instead of stopping. Press left, press
// right, release left: `holdsRight` is true, so the hero keeps going right.
void PlayerControl::ReleaseLeft() {
  holdsLeft = false;
  movementSide = holdsRight ? kButtonSteering : 0;
}

void PlayerControl::ReleaseRight() {
  holdsRight = false;
  movementSide = holdsLeft ? -kButtonSteering : 0;
}

// Touch and Press leave the input at 0. The clamp comes before the sensitivity, so the result can
// reach that sensitivity in either direction; a tilt of 1.5 counts as 1. Despite its name the
// sensitivity scales the Drive buttons too.
float PlayerControl::GetSteerInput() {
  float input = 0;
  if (inputMode == MobileInputMode::Drive) input = movementSide;
  if (inputMode == MobileInputMode::Accelerometer) input = Input::Tilt();
  // No input must leave before the tutorial check, which would otherwise take 0 for a move to the
  // right.
  if (input == 0) return 0;

  if (GameManager::currenttutorialType == (input < 0 ? TutorialType::LEEFT : TutorialType::RIGHT)) {
    GameManager::instance->TutorialOff();
  }
  return std::clamp(input, -1.f, 1.f) * accelerometerSensitivity;
}

void PlayerControl::MoveSideways() {
  // The eased value follows `steerValue` in each mode, though only Drive and Accelerometer go on
  // to move the hero with it.
  steer = Lerp(steer, SteerFor(steerValue), tiltSpeed * Time::Delta());
  if (inputMode != MobileInputMode::Drive && inputMode != MobileInputMode::Accelerometer) return;

  Vec3 position = Object().Position();
  position.x = glm::clamp(position.x + steer * Time::Delta() * kSidewaysSpeed, LeftmostX(), RightmostX());
  // Any offset along the road fades back to 0, by about 2 percent in a frame of 0.02 seconds.
  position.z = Lerp(position.z, 0, Time::Delta());
  Object().SetPosition(position);
}

void PlayerControl::Roll() {
  if (inputMode != MobileInputMode::Touch && inputMode != MobileInputMode::Accelerometer) return;
  // The lean has the opposite sign to the steering: a `steerValue` of 1 with a tilt angle of 2
  // eases towards -2 degrees.
  tilt = Lerp(tilt, std::clamp(-steerValue, -1.f, 1.f) * tiltAngle, tiltSpeed * Time::Delta());
  const Vec3 angles = Object().EulerAngles();
  Object().SetEulerAngles({angles.x, angles.y, tilt});
}

// The tighter limit wins on each side. A road whose left edge is at -2 is cut to -1.35, while one
// at -1 keeps its own edge.
void PlayerControl::TakeRoadBounds(const RoadInfo& road) {
  roadLeftOffsetX = std::max(road.Left(), -kRoadHalfWidth);
  roadRightOffsetX = std::min(road.Right(), kRoadHalfWidth);
}

void PlayerControl::GePressedJump() {
  if (!IsRiding()) return;
  if (jumpCount >= kMostJumps) {
    PlayerAnimationControl::ResetAnimationTrigger("Jump");
    return;
  }
  if (GameManager::currenttutorialType == TutorialType::JUMP) GameManager::instance->TutorialOff();
  Leap();
  // Leap has already raised the count, so this is true for the first jump and false for the
  // second. The reset therefore comes 0.7 seconds after the first jump, however late the second
  // one was.
  if (jumpCount <= 1) Schedule("GePressedJumpReset", kJumpResetDelay);
}

void PlayerControl::GePressedJumpReset() {
  jumpCount = 0;
  PlayerAnimationControl::ResetAnimationTrigger("Jump");
}

// Serves the Touch and Accelerometer modes by swipe. An upward swipe jumps in both, a tap only in
// Accelerometer.
void PlayerControl::PlayerJump() {
  if (inputMode == MobileInputMode::Press || inputMode == MobileInputMode::Drive) return;
  const SwipeManager::SwipeType swipe = SwipeManager::SwipeDirection();
  const bool asksToJump = swipe == SwipeManager::SwipeType::UP ||
                          (swipe == SwipeManager::SwipeType::TAP && inputMode == MobileInputMode::Accelerometer);
  if (!asksToJump) {
    PlayerAnimationControl::ResetAnimationTrigger("Jump");
  } else if (jumpCount < kMostJumps) {
    Leap();
  } else if (!jumpEnum.IsRunning()) {
    jumpEnum = Start(WaitJumpEnd());
  }
}

// Callers check the limit first, as nothing here does. Emptying the handle lets PlayerJump start a
// new wait after this leap.
void PlayerControl::Leap() {
  PlayerAnimationControl::Jump();
  ++jumpCount;
  jumpEnum = {};
  SoundManager::PlayJumpFx(jumpFxs[Random::Range(0, 10) <= 5 ? 0 : 1]);
}

Routine PlayerControl::WaitJumpEnd() {
  while (PlayerAnimationControl::IsJumping()) co_await NextFrame();
  jumpCount = 0;
}

// The target height is read once, so a later change of height needs a new call. At rate 10 and a
// frame of 0.02 seconds a gap of 1 shrinks to 0.8, then 0.64.
Routine PlayerControl::HeightAnimation() {
  Vec3 target = Object().Position();
  target.y = PlayerHeightManager::PlayerHeightFromGround();
  while (std::abs(Object().Position().y - target.y) > kHeightTolerance) {
    Object().SetPosition(Lerp(Object().Position(), target, kHeightRate * Time::Delta()));
    co_await NextFrame();
  }
  // The exact height is set at the end, with x and z left where the hero is by then.
  const Vec3 position = Object().Position();
  Object().SetPosition({position.x, target.y, position.z});
}

}  // namespace dravik
