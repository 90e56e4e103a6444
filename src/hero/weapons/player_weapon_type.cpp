/*
 * Prepares the weapon that the hero is about to throw, and hands its firing component to
 * PlayerAnimationControl. A bomb is a fresh copy of its template, while a missile comes from
 * IdlePowerupCopy. Bombs and boss missiles become children of the spawn point until
 * ReleaseFromHand detaches them; gorilla missiles are only placed there.
 */
#include "hero/weapons/player_weapon_type.h"

#include "engine/particles/particle_emitter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "hero/player_animation_control.h"
#include "hero/powers/powerup.h"
#include "hero/weapons/bombs.h"
#include "hero/weapons/homing_missiles.h"
#include "hero/weapons/shootable.h"

namespace dravik {
namespace {

constexpr const char* kThrowBig = "ThrowBig";
constexpr int kFireWeapon = 2;

// Answers null for an index outside the list as well as for an empty entry, so callers test the
// result and not the range.
Ref<SceneObject> TemplateAt(const std::vector<Ref<SceneObject>>& templates, int index) {
  return index >= 0 && index < std::ssize(templates) ? templates[index] : nullptr;
}

/// The fire starts as a spark in the hand, and grows on the road.
void GrowFire(SceneObject& weapon) {
  static constexpr Vec2 kSparkSizes{0.03f, 0.1f};
  static constexpr Vec2 kBlazeSizes{0.1f, 3};
  constexpr float kSparkScale = 0.1f;
  constexpr float kDelay = 1;
  constexpr float kDuration = 1;

  ParticleEmitter& fire = *weapon.GetInChildren<ParticleEmitter>();
  fire.SetStartSize(Random::Range(kSparkSizes.x, kSparkSizes.y));
  weapon.SetLocalScale(Vec3(kSparkScale));
  // The tweened number is both the scale and the largest step that the sizes may take in one call.
  // The captured pair carries over between calls, so it creeps from 0.03 and 0.1 towards 0.1 and
  // 3; a call at 0.1 moves it by at most 0.1.
  Tweens::Value(fire, kSparkScale, 1, kDuration, [&weapon, &fire, sizes = kSparkSizes](float grown) mutable {
    weapon.SetLocalScale(Vec3(grown));
    sizes = MoveTowards(Vec3(sizes, 0), Vec3(kBlazeSizes, 0), grown);
    fire.SetStartSize(Random::Range(sizes.x, sizes.y));
  }).Delay(kDelay);
}

}  // namespace

void PlayerWeaponType::OnStarted() {
  instance = this;
  // Each weapon first shows in the middle of a run, so its meshes are made now.
  for (const auto* templates : {&missiles, &gorillaMissiles, &bombs}) {
    for (const Ref<SceneObject>& weapon : *templates) {
      if (!weapon) continue;
      MeshRenderer::UploadSoonBelow(*weapon);
      // A salvo refers to its small bomb as a separate template, which need not lie below the
      // launcher, so its meshes are asked for by themselves.
      for (const Ref<MultiBombObject>& salvo : weapon->GetAllInChildren<MultiBombObject>(Include::Inactive)) {
        MeshRenderer::UploadSoonBelow(salvo->Bomb());
      }
    }
  }
}

void PlayerWeaponType::Describe(Type<PlayerWeaponType>& type) {
  type.Field("spawnPoint", &PlayerWeaponType::spawnPoint)
      .Required()
      .Field("missiles", &PlayerWeaponType::missiles)
      .Field("gorillaMissiles", &PlayerWeaponType::gorillaMissiles)
      .Field("bombs", &PlayerWeaponType::bombs)
      .Method("ShootMissile", &PlayerWeaponType::ShootMissile);
}

void PlayerWeaponType::ShootBomb(int bombIndex, const SWeapon& sWeapon) {
  const Ref<SceneObject> original = TemplateAt(bombs, bombIndex);
  if (!original) return;
  SceneObject& bomb = original->Copy();
  Hold(bomb);
  if (bombIndex == kFireWeapon) GrowFire(bomb);
  PlayerAnimationControl::ShootBomb(kThrowBig, bomb.Get<IShootable>(), sWeapon);
}

void PlayerWeaponType::ShootMissile(int missileIndex) {
  const Ref<SceneObject> missile = IdlePowerupCopy(TemplateAt(missiles, missileIndex));
  if (!missile) return;
  Hold(*missile);
  PlayerAnimationControl::ShootAtEnemy(kThrowBig, missile->Get<PavoHomingMissile>());
}

void PlayerWeaponType::ShootGorillaMissile(int missileIndex, Ref<SceneObject> target) {
  const Ref<SceneObject> missile = IdlePowerupCopy(TemplateAt(gorillaMissiles, missileIndex));
  if (!missile) return;
  // Detached here and not at launch, because MissileHomingGorilla::StartShooting does not call
  // ReleaseFromHand.
  missile->SetParent(nullptr);
  missile->SetPosition(spawnPoint->Position());
  missile->SetRotation(spawnPoint->Rotation());
  PlayerAnimationControl::ShootAtGorilla(kThrowBig, missile->Get<MissileHomingGorilla>(), target);
}

void PlayerWeaponType::Hold(SceneObject& weapon) const {
  weapon.SetParent(spawnPoint);
  // Local values count from the parent, so they mean the hand only once the parent has been set.
  weapon.SetLocalPosition(kZero);
  weapon.SetLocalRotation(kNoRotation);
}

void ReleaseFromHand(SceneObject& weapon) {
  weapon.SetParent(nullptr);
  // Set after the detach: at the scene root the local scale is the true size, while under the hand
  // it would be multiplied by the hand's own.
  weapon.SetLocalScale(kOne);
}

}  // namespace dravik
