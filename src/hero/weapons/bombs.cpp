/*
 * Carries three thrown weapons from the hand to their destruction. Shoot turns the record's level
 * into one quantity: how long the rolling bomb lasts, how many bombs the salvo throws or how far
 * the fire reaches. The two bomb weapons run as routines that wait for a physics step before they
 * push a body, while the fire runs on tweens. Each object arranges its own destruction.
 */
#include "hero/weapons/bombs.h"

#include "engine/content/project.h"
#include "engine/particles/particle_emitter.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/volume.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "hero/weapons/player_weapon_type.h"
#include "meta/saves/save_records.h"

namespace dravik {
namespace {

constexpr float kRollForce = 100;
constexpr float kRollTimePerLevel = 1.5f;

constexpr float kSalvoForce = 150;
constexpr float kSalvoInterval = 0.25f;
constexpr float kSmallBombLife = 3.1f;

constexpr float kFireLengthPerLevel = 7;
constexpr float kShortestFire = 0.01f;
constexpr Vec3 kFireStart{0, 0, 0.1f};
constexpr float kFireDropTime = 0.25f;
constexpr float kFireGrowTime = 1;
constexpr float kFireLife = 3;

void Hurl(RigidBody& body, float force) {
  // A kinematic body ignores forces, so this has to come before the push.
  body.SetKinematic(false);
  body.AddForce(kForward * force);
}

}  // namespace

void RollingBomb::Describe(Type<RollingBomb>& type) { type.Field("rb", &RollingBomb::rb).Required(); }

void RollingBomb::Shoot(const SWeapon& sWeapon) { Start(Roll(sWeapon.currentLevel)); }

Routine RollingBomb::Roll(int level) {
  // Snaps the bomb to the hand while it is still a child of it; after the release, the same call
  // would mean the scene's origin.
  rb->Object().SetLocalPosition(kZero);
  ReleaseFromHand(rb->Object());
  co_await PhysicsStep();
  Hurl(*rb, kRollForce);
  Object().Destroy(static_cast<float>(level) * kRollTimePerLevel);
}

void MultiBombObject::Describe(Type<MultiBombObject>& type) {
  type.Field("bombObject", &MultiBombObject::bombObject).Required();
}

SceneObject& MultiBombObject::Bomb() const { return bombObject->Object(); }

void MultiBombObject::Shoot(const SWeapon& sWeapon) { Start(Launch(sWeapon.currentLevel)); }

Routine MultiBombObject::Launch(int count) {
  // Level 3 throws at about 0, 0.25 and 0.5 seconds. The launcher is destroyed only after the
  // loop, because each copy takes its position.
  for (int i = 0; i < count; ++i) {
    const Ref<RigidBody> bomb = bombObject->Object().Copy(Object().Position(), kNoRotation).Get<RigidBody>();
    co_await PhysicsStep();
    // The new bomb may be gone by the time the physics step has passed.
    if (bomb) Hurl(*bomb, kSalvoForce);
    co_await Seconds(kSalvoInterval);
  }
  Object().Destroy();
}

void MultiBombElement::OnStarted() { Object().Destroy(kSmallBombLife); }

void MultiBombElement::OnContactEnter(SceneObject& other) {
  if (other.Layer() == Layers::Index("ObstacleLYR")) Object().Destroy();
}

void RoadOfFire::Describe(Type<RoadOfFire>& type) {
  type.Field("rb", &RoadOfFire::rb)
      .Required()
      .Field("fireCollider", &RoadOfFire::fireCollider)
      .Required()
      .Field("fireParticle", &RoadOfFire::fireParticle)
      .Required();
}

void RoadOfFire::Shoot(const SWeapon& sWeapon) {
  SceneObject& strip = Object();
  strip.SetParent(nullptr);
  strip.SetRotation(kNoRotation);
  strip.SetLocalScale(kZero);
  targetLength = static_cast<float>(sWeapon.currentLevel) * kFireLengthPerLevel;

  const auto move = [&strip](Vec3 position) { strip.SetPosition(position); };
  const auto grow = [&strip](Vec3 scale) { strip.SetLocalScale(scale); };
  // The drop comes first. When it ends, Expand starts the length tween beside this sequence's
  // scale tween, so the strip gains size and length during the same second.
  Tweens::Sequence(*this)
      .Append(Tweens::Value(*this, strip.Position(), kFireStart, kFireDropTime, move).OnComplete([this] { Expand(); }))
      .Append(Tweens::Value(*this, kZero, kOne, kFireGrowTime, grow));
}

void RoadOfFire::Expand() {
  rb->SetVelocity(kZero);
  rb->SetKinematic(true);
  Tweens::Value(*this, kShortestFire, targetLength, kFireGrowTime, [this](float length) { SetLength(length); });
  // Counted from the landing, so the strip lasts about 3.25 seconds from the shot.
  Object().Destroy(kFireLife);
}

void RoadOfFire::SetLength(float length) const {
  fireCollider->SetSize({fireCollider->Size().x, fireCollider->Size().y, length});
  // Half the length as the centre keeps the near end of the box at the object's origin: at length
  // 14 it is centred on 7 and runs from 0 to 14.
  fireCollider->SetCenter({0, 0, length / 2});
  for (const auto& layer : fireParticle->Object().GetAllInChildren<ParticleEmitter>()) {
    layer->SetBox(fireCollider->Size(), fireCollider->Center());
  }
  Object().SetPosition({0, 0, length});
}

}  // namespace dravik
