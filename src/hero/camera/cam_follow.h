#pragma once

#include <vector>

#include "core/prelude.h"

namespace dravik {

/// Drives the main camera: between its points on the menus, behind the hero in a run, over to an arriving villain and
/// back from a crash. It also holds the bend of the world and the speed streaks.
class CamFollow final : public Component {
 public:
  enum class PlayerState { IDLE, PLAYING, PUNCHING, SHOWING_BOSS, DEAD };

  static inline Ref<CamFollow> instance;

  static void Describe(Type<CamFollow>& type);

  void SetTarget(Ref<SceneObject> hero) { target = hero; }
  void CamToHomePoint();
  void CamToShopPointCraft() { MoveToShopPoint(shopCameraPointCraft); }
  void CamToShopPointCharacter() { MoveToShopPoint(shopCameraPointCharacter); }
  void CamToShopPointWeapon() { MoveToShopPoint(shopCameraPointWeapon); }
  void MoveCamToVillain();
  void StopCamEnum() { Stop(camEnum); }

  void CurvedWorldReset();
  /// These two draw a new bend at random.
  void CurvedWorldStrength();
  void CurvedWorldSide();
  void CurvedWorldOnEnable() { CurvedWorldUpdate(); }
  void CurvedWorldUpdate();

  void EnableAirStreak();
  void DisableAirStreak();
  void StreakWait();
  void SetStreakColor(Color color);

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnLateFrame() override;
  void OnGameMenus();
  void OnGamePlaying();
  void OnGameOut();

  void Follow();
  void Place(Vec3 position, Quat rotation);
  void Approach(Vec3 position, Quat rotation, float rate);
  void MoveToShopPoint(Ref<SceneObject> point);
  Routine MoveToPoint(Ref<SceneObject> point, float rate, float snapDistance);
  Routine MoveToPlay();
  Routine MoveToCrashView();
  Routine ShowVillain(Ref<SceneObject> villain);

  float curveStrength = 0.003f, curveSide = 0;
  PlayerState playerState = PlayerState::IDLE;
  Ref<SceneObject> airStreak;
  std::vector<Ref<ParticleEmitter>> airstreaks;
  Ref<SceneObject> homeCameraPoint, shopCameraPointCraft, shopCameraPointCharacter, shopCameraPointWeapon;
  Ref<SceneObject> target;
  /// With the steering buttons the camera follows the hero only part of the way.
  bool isTouch = false;
  Vec3 camPlayPosition{0, 0.7f, -0.9f};
  /// Euler angles.
  Vec3 camPlayRotation{15, 0, 0};
  Vec3 camDeadPosition{0, 1, -1};
  RoutineHandle camEnum;
};

}  // namespace dravik
