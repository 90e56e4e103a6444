#pragma once

#include "core/prelude.h"

// The small components of a model that the hero rides.
namespace dravik {

/// Tells the hero's controller which helmet and hat belong to the present model.
class AccessoryControl final : public Component {
 public:
  static void Describe(Type<AccessoryControl>& type);

  static Ref<SceneObject> GetHelmet() { return instance ? instance->helmet : nullptr; }
  static Ref<SceneObject> GetHat() { return instance ? instance->hat : nullptr; }

 private:
  void OnCreated() override { instance = this; }
  void OnEnabled() override;

  static inline Ref<AccessoryControl> instance;
  Ref<SceneObject> helmet, hat;
};

/// Where a figure takes a separate vehicle.
class VehicleParent final : public Component {
 public:
  static void Describe(Type<VehicleParent>& type);

  Ref<SceneObject> VehiclePivot() const { return vehiclePivot; }

 private:
  Ref<SceneObject> vehiclePivot;
};

/// Measures the model, so that its edges stay on the road.
class LRHitCheck final : public Component {
 public:
  static void Describe(Type<LRHitCheck>& type);

  static bool CanMoveLeft() { return true; }
  static bool CanMoveRight() { return true; }
  static float GetPlayerHalfWidth() { return instance ? instance->width : 0; }

 private:
  void OnCreated() override;

  static inline Ref<LRHitCheck> instance;
  Ref<MeshRenderer> ren;
  float width = 0;
};

/// The height to which PlayerControl::HeightAnimation takes the hero.
class PlayerHeightManager final : public Component {
 public:
  static void Describe(Type<PlayerHeightManager>& type);

  static float PlayerHeightFromGround() { return instance ? instance->playerHeightFromGround : 0; }

 private:
  void OnCreated() override { instance = this; }

  static inline Ref<PlayerHeightManager> instance;
  float playerHeightFromGround = 0.2f;
};

/// A vehicle's nominal speed.
class PlayerSpeed final : public Component {
 public:
  static void Describe(Type<PlayerSpeed>& type);

  float GariSpeed() const { return gariSpeed; }

 private:
  float gariSpeed = 0;
};

/// Leans the rider into his steering, and raises dust where he lands.
class RiderMotion final : public Component {
 public:
  static void Describe(Type<RiderMotion>& type);

  /// How high a jump has taken the present model.
  static float JumpHeight() { return instance ? instance->lift->Position().y - instance->Object().Position().y : 0; }

 private:
  void OnEnabled() override { instance = this; }
  void OnFrame() override;

  static inline Ref<RiderMotion> instance;
  Ref<SceneObject> lift;
  /// The steering input at which he leans all the way.
  float fullLeanAt = 0.1f;
  float rate = 12;
  Ref<ParticleEmitter> landingFx;
  Asset<AudioClip> landingSfx;
  float lean = 0;
  bool wasJumping = false;
};

}  // namespace dravik
