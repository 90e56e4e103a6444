#pragma once

#include <array>

#include "core/prelude.h"

namespace dravik {

namespace SimpleTween {
class Tween;
}

class RoadInfo;
struct DifficultyData;

enum class PlayerState { Idle, Playing, Dead };

/// The hero's controller. He never moves forward: it steers him sideways, owns the speed at which the world comes to
/// him, and answers whatever his volumes touch. Each group of operations has a source file of its own.
class PlayerControl final : public Component {
 public:
  enum class MobileInputMode { Touch, Accelerometer, Press, Drive };

  /// The steering input of a held button.
  static constexpr float kButtonSteering = 0.2f;
  /// Units a second at a steering of 1.
  static constexpr float kSidewaysSpeed = 15;

  static inline Ref<PlayerControl> instance;
  static inline Event<> OnShoot;

  static void Describe(Type<PlayerControl>& type);

  // Speed and the course of a run.

  /// Whether he steers, jumps and is hit. The game's state alone does not tell: a crash in a boss fight leaves it as it
  /// is.
  bool IsRiding() const;
  /// How far the world moves toward him in a second.
  float Speed() const { return crashed ? 0 : speed * speedMultiplier - weakSpeed; }
  float BaseSpeed() const { return speed; }
  void SetBaseSpeed(float baseSpeed) { speed = baseSpeed; }
  float SpeedMultiplier() const { return speedMultiplier; }
  void SetSpeedMultiplier(float value) { speedMultiplier = value; }
  /// Eases the multiplier from where it is.
  std::shared_ptr<SimpleTween::Tween> TweenSpeedMultiplier(float target, float seconds);
  void SpeedUp();
  void SetCarSpeed() { SpeedUp(); }
  void SetSpeed() { SpeedUp(); }
  void SlowDown();
  void Reset();
  void StartSpeedTrails();
  void StopSpeedTrails();
  void WaitSpeedTrails();
  void Shoot() { OnShoot.Raise(); }

  static void SetIsZorinInRange(bool inRange);
  void GetBossTransform(Ref<SceneObject> boss) { bossTransform = boss; }
  void PauseButtonTouch(bool isTouching) { isTouchingPauseButton = isTouching; }

  // Steering and jumping.

  void BtnTiltInput();
  void BtnDriveInput();
  void BtnTapInput();
  void BtnPressInput();
  void ToggleTiltInput(bool isOn);
  void ToggleTapInput(bool isOn);
  void ToggleInputMode(bool isOn);
  void SetInputMode(bool isTap);

  void GePressedLeft();
  void GePressedRight();
  void GePressedUp();
  void GePressedMove();
  /// One steering button is let go: the other takes over if it is still held.
  void ReleaseLeft();
  void ReleaseRight();
  void ResetMovementSide() { GePressedUp(); }

  float GetSteerInput();
  /// The steering that an input comes to in the end. It is stronger during a boost.
  float SteerFor(float input) const { return steerSpeed * Lerp(speedMultiplier, 1, 0.5f) * input; }
  float LeftmostX() const { return roadLeftOffsetX + playerHalfWidth; }
  float RightmostX() const { return roadRightOffsetX - playerHalfWidth; }
  float Steer() const { return steer; }
  float SteerValue() const { return steerValue; }
  float Tilt() const { return tilt; }
  float PlayerPath() const { return 0; }
  void SetPlayerHalfWidth(float hWidth) { playerHalfWidth = hWidth; }

  void GePressedJump();
  void GePressedJumpReset();
  void PlayerJump();
  Routine HeightAnimation();

  // Hits and hit points.

  void ObstacleHit(SceneObject& obstacle);
  void Crash();
  void HelmetParticle();
  void HelmetEnd();
  void MakeTouchFalse() { isTouchingVillain = false; }
  void SetNormalMaterialInstantly();
  int CrashCount() const { return crashCount; }
  bool WillCountCrash() const { return willCountCrash; }
  void SetWillCountCrash(bool value) { willCountCrash = value; }

  // His model and which way it faces.

  void FaceObstacles();
  void RotateTowardsvillain();
  void SetShipModel(Ref<SceneObject> model);
  void SetPlayerModel(Ref<SceneObject> figure, Ref<SceneObject> vehicle);
  void SetHelmet(Ref<SceneObject> value) { helmet = value; }
  void SetHat(Ref<SceneObject> value) { hat = value; }
  void SetForGiantRobot();
  void UnsetForGiantRobot();
  void EnableSpeedBoostController();
  void DisableSpeedBoostCollider();

  // The boosts at the start of a run.

  void ApplyBoosts();
  void SetInitialInvincibility(bool invincible);
  void removePumo();

  float speed = 7;
  /// A handicap on the speed, for a player who keeps crashing early.
  float weakSpeed = 0;
  float maxHP = 1;
  /// A hit costs one hit point divided by this.
  float armor = 1;
  float currentHP = 0;
  MobileInputMode inputMode = MobileInputMode::Accelerometer;
  /// A factor on the steering input of every mode.
  float accelerometerSensitivity = 1;
  /// How fast steering and roll follow the input.
  float tiltSpeed = 4;
  PlayerState playerState = PlayerState::Idle;
  bool isInvincible = false;
  /// In the tutorial an obstacle only puts him back in the middle of the road.
  bool isCheating = false;
  bool hasGotHelmet = false;
  bool crashed = false;

 private:
  static void DescribeSteering(Type<PlayerControl>& type);
  static void DescribeHits(Type<PlayerControl>& type);
  static void DescribeModel(Type<PlayerControl>& type);
  static void DescribeBoosts(Type<PlayerControl>& type);

  void OnCreated() override;
  void OnEnabled() override;
  void OnFrame() override;
  void OnContactEnter(SceneObject& other) override;
  void OnContactExit(SceneObject& other) override;
  void OnGameMenus();
  void OnAboutToPlay();

  void ChooseInputMode(MobileInputMode mode);
  void MoveSideways();
  void Roll();
  void TakeRoadBounds(const RoadInfo& road);
  void Leap();
  Routine WaitJumpEnd();

  void TouchObstacle(SceneObject& obstacle);
  void TouchPickUp(SceneObject& pickUp);
  void PlayCollisionParticles();
  void UpdateWeakSpeed();
  void RefillHitPoints();
  Routine RepairHealth();

  Routine RotatePlayerToObstacles();
  Routine RotatePlayerToVillain();
  Routine TurnTo(float yaw, float rate);

  Routine InvincibleForSevenSeconds();
  Routine ApplyHeadStart();
  Routine ApplyPumo();
  Routine ApplyHelmet();

  Table<DifficultyData> difficultyData;
  Ref<SceneObject> helmetParticle, particleFx, collisionParticles, speedBoostollider, speedTrail;
  std::array<Asset<AudioClip>, 2> jumpFxs;
  Ref<SceneObject> shipModel, helmet, hat, bossTransform;
  Ref<ParticleEmitter> coinFxPrt;
  int powerupLayer = 0;
  Vec3 initPosition{0};
  float speedMultiplier = 1;

  float steerSpeed = 2, tiltAngle = 2;
  float steer = 0, tilt = 0, steerValue = 0, movementSide = 0;
  bool holdsLeft = false, holdsRight = false;
  float roadLeftOffsetX = -0.7f, roadRightOffsetX = 0.7f, playerHalfWidth = 0;
  int jumpCount = 0;

  Ref<SceneObject> lastHitId;
  int crashCount = 0;
  bool willCountCrash = false, initialInvincibility = false, isHeadStart = false;
  bool isTouchingVillain = false, isTouchingPauseButton = false, isZorinInRange = false;

  RoutineHandle playerEnum, hpenum, jumpEnum;
  std::shared_ptr<SimpleTween::Tween> tween;
};

}  // namespace dravik
