/*
 * Each launcher pairs a routine that spawns missiles at its interval with a frame hook that flies
 * the latest one and, in the two homing kinds, turns it as well.
 */
#include "world/missiles/enemy_launchers.h"

#include "core/game_manager.h"
#include "engine/scene/type.h"

namespace dravik {

void FastStraight::Describe(Type<FastStraight>& type) {
  type.Base<MissileBase>().Field("willTarget", &FastStraight::willTarget);
}

Routine FastStraight::Fire() {
  const Ref<SceneObject> target = Scene::FindWithTag(targetTag);
  for (;;) {
    co_await Seconds(interval);
    if (GameManager::GameState() != GAMESTATE::Boss) continue;
    if (willTarget && target) Object().LookAt(target->Position());
    SpawnMissile();
  }
}

Routine FullHoming::Fire() {
  for (;;) {
    // Outside a boss fight this looks again every frame, so the first shot of a fight need not
    // wait for an interval.
    if (GameManager::GameState() == GAMESTATE::Boss) {
      target = Scene::FindWithTag(targetTag);
      SpawnMissile();
      co_await Seconds(interval);
    }
    co_await NextFrame();
  }
}

void FullHoming::OnFrame() {
  MoveMissile();
  if (thisMissile && target) thisMissile->LookAt(target->Position());
}

Routine SlightlyHoming::Fire() {
  target = Scene::FindWithTag(targetTag);
  for (;;) {
    SpawnMissile();
    co_await Seconds(interval);
  }
}

void SlightlyHoming::OnFrame() {
  MoveMissile();
  if (!thisMissile || !target) return;
  // Drawn anew each frame, so the heading flickers between the two.
  if (Random::Range(0, 2) == 0) {
    thisMissile->LookAt(target->Position());
  } else {
    thisMissile->SetEulerAngles({0, 180, 0});
  }
}

}  // namespace dravik
