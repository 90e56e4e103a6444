/*
 * Passes on what the hero needs from the model he rides: its helmet and hat, its half width, and
 * the rider's lean and landing effects. Several components store themselves in a static instance
 * when created or enabled, so the latest one answers the static getters.
 */
#include "hero/ridden_model.h"

#include "core/game_manager.h"
#include "core/sound_manager.h"
#include "engine/audio/audio_clip.h"
#include "engine/particles/particle_emitter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/type.h"
#include "hero/player_animation_control.h"
#include "hero/player_control.h"

namespace dravik {

void AccessoryControl::Describe(Type<AccessoryControl>& type) {
  type.Field("helmet", &AccessoryControl::helmet).Field("hat", &AccessoryControl::hat);
}

void AccessoryControl::OnEnabled() {
  // A model without a helmet or hat makes no call, so it does not clear the hero's present one.
  if (helmet) GameManager::Player()->SetHelmet(helmet);
  if (hat) GameManager::Player()->SetHat(hat);
}

void VehicleParent::Describe(Type<VehicleParent>& type) {
  type.Field("vehiclePivot", &VehicleParent::vehiclePivot).Required();
}

void LRHitCheck::Describe(Type<LRHitCheck>& type) {
  type.Field("ren", &LRHitCheck::ren).Required().State("width", &LRHitCheck::width);
  type.Property("CanMoveLeft", &CanMoveLeft).Property("CanMoveRight", &CanMoveRight);
  type.Method("GetPlayerHalfWidth", &GetPlayerHalfWidth);
}

void LRHitCheck::OnCreated() {
  instance = this;
  // A mesh 0.8 wide gives 0.4. It is measured once, so later changes of scale are not followed.
  width = ren->WorldBounds().Size().x / 2;
  if (GameManager::instance) GameManager::Player()->SetPlayerHalfWidth(width);
}

void PlayerHeightManager::Describe(Type<PlayerHeightManager>& type) {
  type.Field("playerHeightFromGround", &PlayerHeightManager::playerHeightFromGround);
}

void PlayerSpeed::Describe(Type<PlayerSpeed>& type) {
  type.Field("gariSpeed", &PlayerSpeed::gariSpeed).Property("GariSpeed", &PlayerSpeed::GariSpeed);
}

void RiderMotion::Describe(Type<RiderMotion>& type) {
  type.Field("lift", &RiderMotion::lift).Required().Property("JumpHeight", &JumpHeight);
  type.Field("fullLeanAt", &RiderMotion::fullLeanAt).Field("rate", &RiderMotion::rate);
  type.Field("landingFx", &RiderMotion::landingFx).Required().Field("landingSfx", &RiderMotion::landingSfx).Required();
}

void RiderMotion::OnFrame() {
  const PlayerControl& player = *GameManager::Player();
  // With fullLeanAt at 0.1, a steering value of 0.05 asks for half a lean, and 0.3 is clamped to a
  // full one.
  const float wanted = player.IsRiding() ? std::clamp(player.SteerValue() / fullLeanAt, -1.f, 1.f) : 0;
  // At a rate of 12 and 60 frames a second, each frame closes a fifth of the gap: from 0 towards 1
  // it goes 0.2, then 0.36.
  lean = Lerp(lean, wanted, rate * Time::Delta());
  PlayerAnimationControl::setPlayerAnim(lean);

  const bool isJumping = PlayerAnimationControl::IsJumping();
  // The exchange comes first so that wasJumping is updated on every frame, riding or not.
  if (std::exchange(wasJumping, isJumping) && !isJumping && player.IsRiding()) {
    landingFx->Play();
    SoundManager::PlayJumpFx(landingSfx);
  }
}

}  // namespace dravik
