/*
 * Keeps the hero's base speed and moves him through menus, start, run and pause. `OnEnabled` ties
 * the game's events to handlers here and in the class's other sources, and `OnFrame` does the
 * steering while he rides. The base speed comes from the difficulty row through `SpeedUp`, while
 * menus and `SlowDown` overwrite it until the next `SpeedUp`. `crashed` and `playerState` are set
 * by a crash and cleared again by the handlers here.
 */
#include "hero/player_control.h"

#include "core/difficulty.h"
#include "core/game_manager.h"
#include "engine/audio/audio_clip.h"
#include "engine/content/project.h"
#include "engine/particles/particle_emitter.h"
#include "engine/scene/type.h"
#include "engine/storage/prefs.h"
#include "hero/camera/cam_follow.h"

namespace dravik {
namespace {

constexpr float kMenuSpeed = 6;
constexpr float kDrySpeed = 5;
/// From here on the difficulty table no longer sets the speed; it only creeps up.
constexpr float kTopTableSpeed = 11;
constexpr float kSpeedCreep = 0.05f;
constexpr float kSpeedTrailDelay = 3;

}  // namespace

void PlayerControl::Describe(Type<PlayerControl>& type) {
  using Self = PlayerControl;
  type.Field("difficultyData", &Self::difficultyData).Required();
  type.Field("speed", &Self::speed).Field("speedTrail", &Self::speedTrail);
  type.State("playerState", &Self::playerState).State("crashed", &Self::crashed);
  type.State("speedMultiplier", &Self::speedMultiplier).State("weakSpeed", &Self::weakSpeed);
  type.State("initPosition", &Self::initPosition).State("bossTransform", &Self::bossTransform);
  type.State("isZorinInRange", &Self::isZorinInRange).State("isTouchingPauseButton", &Self::isTouchingPauseButton);
  type.Property("Speed", &Self::Speed).Property("BaseSpeed", &Self::BaseSpeed);
  type.Property("SpeedMultiplier", &Self::SpeedMultiplier, &Self::SetSpeedMultiplier);
  type.Method("SpeedUp", &Self::SpeedUp).Method("SetCarSpeed", &Self::SetCarSpeed).Method("SetSpeed", &Self::SetSpeed);
  type.Method("SetBaseSpeed", &Self::SetBaseSpeed).Method("SlowDown", &Self::SlowDown).Method("Reset", &Self::Reset);
  type.Method("StartSpeedTrails", &Self::StartSpeedTrails).Method("StopSpeedTrails", &Self::StopSpeedTrails);
  type.Method("WaitSpeedTrails", &Self::WaitSpeedTrails).Method("Shoot", &Self::Shoot);
  type.Method("SetIsZorinInRange", &Self::SetIsZorinInRange).Method("PauseButtonTouch", &Self::PauseButtonTouch);
  type.Method("GetBossTransform", &Self::GetBossTransform);
  // Each of the four calls registers the members of one group from that group's own source, so a
  // new member belongs in its group's function.
  DescribeSteering(type);
  DescribeHits(type);
  DescribeModel(type);
  DescribeBoosts(type);
}

// Below 11 the speed is replaced, not raised: at 7, a row of 9 gives speed 9 and tilt speed 4.5.
// At 11 the row no longer counts for speed and the result is 11.05, though the tilt speed still
// follows the row. The menus set the speed to 6, which brings the table back into force for the
// next run.
void PlayerControl::SpeedUp() {
  const float rowSpeed = difficultyData->GetDifficulty().playerSpeed;
  tiltSpeed = rowSpeed / 2;
  speed = speed < kTopTableSpeed ? rowSpeed : speed + kSpeedCreep;
}

// Lasts until the next `SpeedUp`, for example at a change of difficulty.
void PlayerControl::SlowDown() { speed = kDrySpeed; }

void PlayerControl::Reset() {
  steer = tilt = 0;
  speedMultiplier = 1;
  crashed = false;
  SpeedUp();
  Object().SetPosition(initPosition);
  isTouchingPauseButton = false;
}

void PlayerControl::StartSpeedTrails() {
  if (speedTrail) speedTrail->SetActive(true);
}

void PlayerControl::StopSpeedTrails() {
  if (speedTrail) speedTrail->SetActive(false);
}

// Called on resuming, so the trail returns three seconds after the pause ends.
void PlayerControl::WaitSpeedTrails() { Schedule("StartSpeedTrails", kSpeedTrailDelay); }

void PlayerControl::SetIsZorinInRange(bool inRange) {
  if (instance) instance->isZorinInRange = inRange;
}

void PlayerControl::OnCreated() {
  // Must be read before `Reset`, which moves him to this position.
  initPosition = Object().Position();
  powerupLayer = Layers::Index("PowerupLYR");
  coinFxPrt = particleFx->GetInChildren<ParticleEmitter>();
  SpeedUp();
  Reset();
  // The camera is found by its full path in the scene. If nothing is there the step is skipped,
  // but a camera that is found must carry a `CamFollow`.
  if (const auto camera = Scene::Find("/GvrMainX/Head/Main Camera")) camera->Get<CamFollow>()->SetTarget(Object());
  playerState = PlayerState::Idle;
}

void PlayerControl::OnEnabled() {
  instance = this;
  ListenWhileEnabled(GameManager::OnGameMenus, &PlayerControl::OnGameMenus);
  ListenWhileEnabled(GameManager::OnAboutToPlay, &PlayerControl::OnAboutToPlay);
  ListenWhileEnabled(GameManager::OnGamePlaying, &PlayerControl::ApplyBoosts);
  ListenWhileEnabled(GameManager::OnGamePlaying, &PlayerControl::FaceObstacles);
  ListenWhileEnabled(GameManager::OnDifficultyChanged, &PlayerControl::SpeedUp);
  ListenWhileEnabled(GameManager::OnGamePaused, &PlayerControl::StopSpeedTrails);
  ListenWhileEnabled(GameManager::OnGameResumed, &PlayerControl::WaitSpeedTrails);
  ListenWhileEnabled(GameManager::OnGameOut, &PlayerControl::ResetMovementSide);
  ListenWhileEnabled(GameManager::OnAboutToPlay, &PlayerControl::StartSpeedTrails);
  ListenWhileEnabled(GameManager::OnGameOut, &PlayerControl::StopSpeedTrails);
}

void PlayerControl::OnFrame() {
  if (!IsRiding()) return;
  // The input is read once a frame, ahead of the move and the roll. While he is not riding,
  // `steerValue` keeps its last reading.
  steerValue = GetSteerInput();
  MoveSideways();
  Roll();
}

void PlayerControl::OnGameMenus() {
  Object().SetPosition(initPosition);
  Object().SetRotation(kNoRotation);
  speed = kMenuSpeed;
  if (helmet) helmet->SetActive(false);
  // A start still pending from `WaitSpeedTrails` would otherwise switch the trail on in the menus.
  CancelScheduled("StartSpeedTrails");
  StopSpeedTrails();
  // Lifts the Dead state that a crash left, without which `IsRiding` would stay false in the next
  // run.
  playerState = PlayerState::Idle;
}

void PlayerControl::OnAboutToPlay() {
  // Tapping is the default for a player who has stored no choice.
  SetInputMode(Prefs::GetBool("WillTap", true));
  Stop(playerEnum);
  jumpCount = 0;
  jumpEnum = {};
  // `Speed` returns 0 while this is set, so the world would stand still.
  crashed = false;
}

// Idle counts as riding once the game is in play. Only Dead rules it out.
bool PlayerControl::IsRiding() const { return GameManager::IsInPlay() && playerState != PlayerState::Dead; }

}  // namespace dravik
