/*
 * Steers the hero's missiles with one shared routine that follows a target until it is gone or
 * inactive, then gives the missile back through ReturnToPowerups. The two subclasses differ in how
 * they get the target and where on it they aim. The boss missile looks its target up by tag and
 * leaves the hand itself, while the gorilla missile is given one.
 */
#include "hero/weapons/homing_missiles.h"

#include "core/gstrings.h"
#include "engine/particles/particle_emitter.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/type.h"
#include "hero/powers/powerup.h"
#include "hero/weapons/player_weapon_type.h"
#include "world/missiles/missile_base.h"

namespace dravik {

void HomingMissile::Describe(Type<HomingMissile>& type) { type.Field("speed", &HomingMissile::speed); }

void HomingMissile::CheckContent() const {
  if (!Object().HasTag(GStrings::Bullet) || !Get<MissileDamage>() || !Get<RigidBody>()) {
    throw BadContent("a missile of the hero's needs the tag \"Bullet\", a MissileDamage and a RigidBody of its own");
  }
}

// Restarting through the one handle keeps an earlier flight of a reused missile from steering it
// as well.
void HomingMissile::FlyAt(Ref<SceneObject> target, Vec3 aimOffset) { Restart(moveEnum, Fly(target, aimOffset)); }

Routine HomingMissile::Fly(Ref<SceneObject> target, Vec3 aimOffset) {
  SceneObject& missile = Object();
  // Targets are pooled, so one that is gone is merely inactive.
  while (target && target->IsActiveInScene()) {
    const Vec3 aim = target->Position() + aimOffset;
    // Covers a share of the remaining gap, not a fixed distance: at speed 3 and 60 frames a second
    // that is 5% a frame, so the missile slows as it nears the aim.
    missile.SetPosition(Lerp(missile.Position(), aim, Time::Delta() * speed));
    missile.LookAt(aim);
    co_await NextFrame();
  }
  ReturnToPowerups(missile);
}

void PavoHomingMissile::Describe(Type<PavoHomingMissile>& type) {
  type.Base<HomingMissile>().Method("Shoot", &PavoHomingMissile::Shoot);
}

void PavoHomingMissile::Shoot() {
  ReleaseFromHand(Object());
  FlyAt(Scene::FindWithTag("Enemy"), kZero);
  // With no active target the flight may already have given the missile back, and then it must not
  // sound or trail.
  if (!Object().IsActiveInScene()) return;
  PlayLaunchSound(Object());
  for (const auto& trail : Object().GetAllInChildren<ParticleEmitter>()) trail->Play();
}

void MissileHomingGorilla::Describe(Type<MissileHomingGorilla>& type) {
  type.Base<HomingMissile>().Method("StartShooting", &MissileHomingGorilla::StartShooting);
}

void MissileHomingGorilla::StartShooting(Ref<SceneObject> target) { FlyAt(target, kUp); }

}  // namespace dravik
