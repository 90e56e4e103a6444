/*
 * Decides what happens to the things a companion touches. Obstacles are traced up their parents to
 * a traffic engine, which is told to destroy itself, while a robot first sorts contacts by layer
 * and sends pick-ups to the hero instead.
 */
#include "hero/companions/companion.h"

#include "core/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/content/project.h"
#include "engine/particles/particle_emitter.h"
#include "engine/scene/type.h"
#include "hero/powers/move_to_player.h"
#include "world/traffic/enemy_car_engine.h"

namespace dravik {

void Companion::Describe(Type<Companion>& type) {
  type.Field("anim", &Companion::anim)
      .Required()
      .Field("stayDuration", &Companion::stayDuration)
      .Field("destructionDelay", &Companion::destructionDelay);
}

// The tag may sit on the touched object or on its root. A tagged obstacle with no engine among its
// parents is left as it is.
void Companion::WreckCar(SceneObject& touched) {
  if (!touched.HasTag("Obstacle") && !touched.Root().HasTag("Obstacle")) return;
  // The volume of a sprung obstacle is on its moving part, and the root of a static one is its block.
  if (const Ref<EnemyCarEngine> engine = touched.GetInParents<EnemyCarEngine>()) engine->DestroyMe();
}

void Companion::ClaimPower() {
  GameManager::instance->isPowersActive = true;
  GameManager::PowerUpActive();
}

void RobotCompanion::Describe(Type<RobotCompanion>& type) {
  type.Base<Companion>().Field("particleFx", &RobotCompanion::particleFx).Required();
}

void RobotCompanion::OnContactEnter(SceneObject& other) {
  if (other.Layer() != Layers::Index("PowerupLYR")) return WreckCar(other);
  if (const Ref<MoveToPlayer> pickup = other.Get<MoveToPlayer>()) pickup->ComeToPapa();
  // A single effect object serves all pick-ups: it is moved to the latest one and played again.
  particleFx->SetPosition(other.Position());
  particleFx->GetInChildren<ParticleEmitter>()->Play();
}

}  // namespace dravik
