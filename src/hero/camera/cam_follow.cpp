/*
 * Moves the camera between its views and feeds the world's curve to the environment. Game events
 * and the CamTo methods set `playerState` and restart `camEnum` with the routine for the wanted
 * view. While the state is PLAYING, OnLateFrame follows the target instead, and Follow stops
 * whatever routine is left. A routine that leads into play therefore ends by setting PLAYING, and
 * one that leads away needs another state first.
 */
#include "hero/camera/cam_follow.h"

#include "core/game_manager.h"
#include "core/gstrings.h"
#include "engine/particles/particle_emitter.h"
#include "engine/render/environment.h"
#include "engine/scene/type.h"
#include "engine/storage/prefs.h"
#include "world/villains/villain_engine.h"

namespace dravik {
namespace {

constexpr float kUsualCurve = 0.003f;
constexpr float kMostCurve = 0.007f;
constexpr float kMostSideCurve = 0.7f;
constexpr float kStreakDelay = 5;

// Rates are shares of the remaining way per second: at 60 frames a second, 7 covers about 12% of
// what is left in each frame.
constexpr float kFollowRate = 7;
constexpr float kFollowTurnRate = 8;
constexpr float kButtonsFollowDivisor = 2.5f;
constexpr float kHomeRate = 5;
// Snap distances are compared with the gap in z and, in MoveToPoint, also with the gap in yaw.
constexpr float kHomeSnap = 0.1f;
constexpr float kShopRate = 1;
constexpr float kShopSnap = 0.05f;
constexpr float kSettlingHaste = 30;
constexpr float kSettledDistance = 0.001f;
constexpr float kRunStartRate = 1.5f;
constexpr float kCrashRate = 5;
constexpr float kCrashSnap = 0.01f;
constexpr float kVillainRate = 30;
constexpr float kVillainSnap = 0.001f;
constexpr Vec3 kVillainOffset{-1.5f, 0, -2};
constexpr float kVillainViewTime = 3;

}  // namespace

void CamFollow::Describe(Type<CamFollow>& type) {
  using Self = CamFollow;
  type.Field("curveStrength", &Self::curveStrength).Field("curveSide", &Self::curveSide);
  type.Field("airStreak", &Self::airStreak).Required().Field("airstreaks", &Self::airstreaks);
  type.Field("homeCameraPoint", &Self::homeCameraPoint).Required();
  type.Field("shopCameraPointCraft", &Self::shopCameraPointCraft).Required();
  type.Field("shopCameraPointCharacter", &Self::shopCameraPointCharacter).Required();
  type.Field("shopCameraPointWeapon", &Self::shopCameraPointWeapon).Required();
  type.Field("camPlayPosition", &Self::camPlayPosition).Field("camPlayRotation", &Self::camPlayRotation);
  type.Field("camDeadPosition", &Self::camDeadPosition);
  type.State("playerState", &Self::playerState).State("isTouch", &Self::isTouch).State("target", &Self::target);
  type.Method("CamToHomePoint", &Self::CamToHomePoint).Method("CamToShopPointCraft", &Self::CamToShopPointCraft);
  type.Method("CamToShopPointCharacter", &Self::CamToShopPointCharacter);
  type.Method("CamToShopPointWeapon", &Self::CamToShopPointWeapon).Method("SetTarget", &Self::SetTarget);
  type.Method("MoveCamToVillain", &Self::MoveCamToVillain).Method("StopCamEnum", &Self::StopCamEnum);
  type.Method("CurvedWorldReset", &Self::CurvedWorldReset).Method("CurvedWorldStrength", &Self::CurvedWorldStrength);
  type.Method("CurvedWorldSide", &Self::CurvedWorldSide).Method("CurvedWorldOnEnable", &Self::CurvedWorldOnEnable);
  type.Method("CurvedWorldUpdate", &Self::CurvedWorldUpdate).Method("StreakWait", &Self::StreakWait);
  type.Method("EnableAirStreak", &Self::EnableAirStreak).Method("DisableAirStreak", &Self::DisableAirStreak);
}

void CamFollow::CamToHomePoint() {
  // Has to leave PLAYING, or the next OnLateFrame would call Follow, which stops the routine
  // started here.
  playerState = PlayerState::IDLE;
  Restart(camEnum, MoveToPoint(homeCameraPoint, kHomeRate, kHomeSnap));
}

void CamFollow::MoveToShopPoint(Ref<SceneObject> point) {
  playerState = PlayerState::IDLE;
  Restart(camEnum, MoveToPoint(point, kShopRate, kShopSnap));
}

void CamFollow::MoveCamToVillain() {
  const Ref<SceneObject> villain = VillainEngine::villainTransform();
  // With no villain, both the state and the running routine stay as they are.
  if (!villain) return;
  // Holds off following until ShowVillain sets PLAYING again at its end.
  playerState = PlayerState::SHOWING_BOSS;
  Restart(camEnum, ShowVillain(villain));
}

void CamFollow::CurvedWorldReset() {
  curveStrength = kUsualCurve;
  curveSide = 0;
  CurvedWorldUpdate();
}

void CamFollow::CurvedWorldStrength() {
  // Both signs are possible, so the curve may turn the other way as well as grow, up to 0.007
  // against the usual 0.003.
  curveStrength = Random::Range(-kMostCurve, kMostCurve);
  CurvedWorldUpdate();
}

void CamFollow::CurvedWorldSide() {
  curveSide = Random::Range(-kMostSideCurve, kMostSideCurve);
  CurvedWorldUpdate();
}

void CamFollow::CurvedWorldUpdate() {
  // OnLateFrame calls this each frame too, so a change to either field alone takes effect without
  // a further call.
  Environment::SetGlobal("_CurveStrength", curveStrength);
  Environment::SetGlobal("_CurveSide", curveSide);
}

void CamFollow::EnableAirStreak() { airStreak->SetActive(true); }

void CamFollow::DisableAirStreak() { airStreak->SetActive(false); }

void CamFollow::StreakWait() { Schedule("EnableAirStreak", kStreakDelay); }

void CamFollow::SetStreakColor(Color color) {
  for (const auto& streaks : airstreaks) streaks->SetStartColor(color);
}

void CamFollow::OnCreated() {
  instance = this;
  // The tutorial starts in the play view, with no way to travel from the home point.
  if (GStrings::ShowTutorial) {
    Place(camPlayPosition, FromEuler(camPlayRotation));
  } else {
    Place(homeCameraPoint->Position(), homeCameraPoint->Rotation());
  }
  CurvedWorldOnEnable();
}

void CamFollow::OnEnabled() {
  ListenWhileEnabled(GameManager::OnGameMenus, &CamFollow::OnGameMenus);
  ListenWhileEnabled(GameManager::OnGamePlaying, &CamFollow::OnGamePlaying);
  ListenWhileEnabled(GameManager::OnGameOut, &CamFollow::OnGameOut);
  // A pause hides the streak at once; resuming brings it back only after the five seconds of
  // StreakWait.
  ListenWhileEnabled(GameManager::OnGamePaused, &CamFollow::DisableAirStreak);
  ListenWhileEnabled(GameManager::OnGameResumed, &CamFollow::StreakWait);
}

void CamFollow::OnLateFrame() {
  if (target && playerState == PlayerState::PLAYING) Follow();
  CurvedWorldUpdate();
}

void CamFollow::OnGameMenus() {
  DisableAirStreak();
  CamToHomePoint();
}

void CamFollow::OnGamePlaying() {
  isTouch = Prefs::GetBool("WillTap", false);
  // `playerState` is left alone here: MoveToPlay sets PLAYING when it ends, and only then does
  // following begin.
  Restart(camEnum, MoveToPlay());
  StreakWait();
}

void CamFollow::OnGameOut() {
  DisableAirStreak();
  playerState = PlayerState::DEAD;
  Restart(camEnum, MoveToCrashView());
}

void CamFollow::Follow() {
  // Two movers would pull the camera in different directions, so any routine still running ends
  // here.
  Stop(camEnum);
  SceneObject& camera = Object();
  // Only x follows the target; height and depth stay those of the play view. With `isTouch` set,
  // the camera goes less far sideways: a target at 5 gives 2.
  const Vec3 wanted{target->Position().x / (isTouch ? kButtonsFollowDivisor : 1), camPlayPosition.y, camPlayPosition.z};
  camera.SetLocalPosition(Lerp(camera.LocalPosition(), wanted, kFollowRate * Time::Delta()));
  camera.SetLocalRotation(Lerp(camera.Rotation(), FromEuler(camPlayRotation), kFollowTurnRate * Time::Delta()));
}

void CamFollow::Place(Vec3 position, Quat rotation) {
  Object().SetPosition(position);
  Object().SetRotation(rotation);
}

void CamFollow::Approach(Vec3 position, Quat rotation, float rate) {
  // Taken from what is left and not from the whole way, so the camera slows as it nears and the
  // callers need a snap distance to finish.
  const float share = rate * Time::Delta();
  Place(Lerp(Object().Position(), position, share), Lerp(Object().Rotation(), rotation, share));
}

Routine CamFollow::MoveToPoint(Ref<SceneObject> point, float rate, float snapDistance) {
  const SceneObject& camera = Object();
  while (!Same(camera.Position(), point->Position()) && !Same(camera.Rotation(), point->Rotation())) {
    Approach(point->Position(), point->Rotation(), rate);
    if (std::abs(camera.Position().z - point->Position().z) < snapDistance ||
        std::abs(camera.EulerAngles().y - point->EulerAngles().y) < snapDistance) {
      // The rest of the way may still be long, sideways or in yaw: hurry through it instead of jumping.
      while (glm::distance(camera.Position(), point->Position()) > kSettledDistance) {
        // Approach has already run in this frame, so the hurrying starts with the next one.
        co_await NextFrame();
        // The rate grows by 30 a second: a move to the shop that starts at 1 has reached 16 after
        // half a second.
        rate += kSettlingHaste * Time::Delta();
        Approach(point->Position(), point->Rotation(), rate);
      }
      // Removes the last thousandth of the distance and whatever turn is left.
      Place(point->Position(), point->Rotation());
      co_return;
    }
    co_await NextFrame();
  }
}

Routine CamFollow::MoveToPlay() {
  const Quat rotation = FromEuler(camPlayRotation);
  while (Object().Position().z != camPlayPosition.z && !Same(Object().Rotation(), rotation)) {
    // Once the game is playing, the routine gives way at once, and Follow eases the camera over
    // the rest of the way.
    if (GameManager::GameState() == GAMESTATE::Playing) {
      playerState = PlayerState::PLAYING;
      co_return;
    }
    Approach(camPlayPosition, rotation, kRunStartRate);
    co_await NextFrame();
  }
  playerState = PlayerState::PLAYING;
  StreakWait();
}

Routine CamFollow::MoveToCrashView() {
  SceneObject& camera = Object();
  // A flag and not a break, so that the camera still turns to the target after the last step has
  // put it exactly in place.
  for (bool isThere = false; !isThere;) {
    camera.SetPosition(Lerp(camera.Position(), camDeadPosition, kCrashRate * Time::Delta()));
    isThere = std::abs(camera.Position().z - camDeadPosition.z) < kCrashSnap;
    if (isThere) camera.SetPosition(camDeadPosition);
    // Tested in each frame, as the target can be unset; the camera then moves on without turning.
    if (target) camera.LookAt(target->Position());
    co_await NextFrame();
  }
}

Routine CamFollow::ShowVillain(Ref<SceneObject> villain) {
  SceneObject& camera = Object();
  // Taken once, so a villain that walks on changes where the camera looks but not where it goes.
  const Vec3 destination = villain->Position() + kVillainOffset;
  // At 60 frames a second each step halves the distance, so a start 10 away takes 14 frames.
  while (glm::distance(camera.Position(), destination) > kVillainSnap) {
    camera.SetPosition(Lerp(camera.Position(), destination, kVillainRate * Time::Delta()));
    if (villain) camera.LookAt(villain->Position());
    co_await NextFrame();
  }
  camera.SetPosition(destination);
  co_await Seconds(kVillainViewTime);
  // Hands the camera back to Follow, which eases it from here to the play view.
  playerState = PlayerState::PLAYING;
}

}  // namespace dravik
