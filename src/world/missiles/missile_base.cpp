/*
 * Covers a missile's life between two visits to the pool: the launcher fetches it, sets it at its
 * own place and heading and flies it frame by frame, while the missile's own collision component
 * sends it back.
 */
#include "world/missiles/missile_base.h"

#include "core/game_manager.h"
#include "core/sound_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/type.h"

namespace dravik {
namespace {

constexpr float kLongestFlight = 5;

}  // namespace

void MissileBase::Describe(Type<MissileBase>& type) {
  type.Field("missile", &MissileBase::missile)
      .Required()
      .Field("targetTag", &MissileBase::targetTag)
      .Field("interval", &MissileBase::interval)
      .Field("speed", &MissileBase::speed)
      .Method("SpawnMissile", &MissileBase::SpawnMissile);
}

void MissileBase::SpawnMissile() {
  // When the pool gives none, this becomes null, which is why MoveMissile and the homing launchers
  // test it.
  thisMissile = GameManager::GetObject(missile, GameManager::ObjectType::POWERUP);
  if (!thisMissile) return;
  thisMissile->SetPosition(Object().Position());
  thisMissile->SetRotation(Object().Rotation());
  thisMissile->SetParent(nullptr);
  PlayLaunchSound(*thisMissile);
}

void MissileBase::MoveMissile() const {
  // Scaled by the frame time: at speed 30, a frame of 0.02 s moves it 0.6 units.
  if (thisMissile) thisMissile->Translate(thisMissile->Forward() * (speed * Time::Delta()));
}

void MissileCollision::Describe(Type<MissileCollision>& type) { type.Method("Reset", &MissileCollision::Reset); }

void MissileCollision::Reset() { GameManager::ResetObject(Object(), GameManager::ObjectType::POWERUP); }

// Armed at each enabling, since a pooled missile flies more than once; at speed 30 the 5 s allow
// 150 units.
void MissileCollision::OnEnabled() { Schedule("Reset", kLongestFlight); }

void MissileCollision::OnContactEnter(SceneObject& other) {
  if (Object().Name() == "PavoMissileGRPGorilla" && other.Name() != "GorillaGRPFlip") return;
  CancelScheduled();
  Start(ResetNextFrame());
}

Routine MissileCollision::ResetNextFrame() {
  co_await NextFrame();
  Reset();
}

void MissileDamage::Describe(Type<MissileDamage>& type) {
  type.Field("damage", &MissileDamage::damage).Property("Damage", &MissileDamage::Damage);
}

void PlayLaunchSound(const SceneObject& missile) {
  const Ref<AudioSource> source = missile.Get<AudioSource>();
  if (source && SoundManager::IsSfxOn()) source->Play();
}

}  // namespace dravik
