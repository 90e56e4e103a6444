/*
 * Plays a short shake on the rig's object and, once it completes, puts the object back at its
 * parent's origin, so that no leftover offset shifts the view.
 */
#include "hero/camera/head_shaker.h"

#include "engine/scene/type.h"
#include "engine/tween/tweens.h"

namespace dravik {
namespace {

constexpr ShakeSettings kHitShake{.duration = 0.3f, .strength = 0.1f, .vibrations = 60, .randomness = 60};

}  // namespace

void HeadShaker::Describe(Type<HeadShaker>& type) { type.Method("ObstacleHit", &ObstacleHit); }

void HeadShaker::ObstacleHit() {
  if (!instance) return;
  SceneObject& head = instance->Object();
  Tweens::Shake(*instance, head, kHitShake).OnComplete([&head] { head.SetLocalPosition(kZero); });
}

}  // namespace dravik
