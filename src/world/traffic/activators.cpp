/*
 * Springs a part of an obstacle into the road when its volume is activated, and puts it back for
 * the next use. Enabling the link arms the activator two frames later: the volume moves out beside
 * the obstacle and goes on. Activate sets off the part's animator or slide, then switches the
 * volume off and brings it back under the part's parent. Reset does the same, but restores the
 * rest pose instead.
 */
#include "world/traffic/activators.h"

#include "core/gstrings.h"
#include "core/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_emitter.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/volume.h"
#include "engine/scene/type.h"

namespace dravik {
namespace {

constexpr float kSlideRate = 7;
constexpr float kArrived = 1e-3f;

}  // namespace

void ObstacleAnimator::Describe(Type<ObstacleAnimator>& type) {
  type.Field("destinationPosition", &ObstacleAnimator::destinationPosition)
      .Field("hasAnimator", &ObstacleAnimator::hasAnimator)
      .Field("FX", &ObstacleAnimator::FX)
      .Method("Animate", &ObstacleAnimator::Animate)
      .Method("Reset", &ObstacleAnimator::Reset);
}

void ObstacleAnimator::CheckContent() const {
  if (hasAnimator && !Get<Animator>()) throw BadContent("hasAnimator is set, but the part has no Animator");
}

void ObstacleAnimator::OnCreated() { initZ = Object().LocalPosition().z; }

void ObstacleAnimator::Animate() {
  if (!hasAnimator) return Restart(sliding, Slide());
  Get<Animator>()->SetBool(GStrings::COME, true);
  if (FX) FX->Play();
}

Routine ObstacleAnimator::Slide() {
  Vec3 target = Object().LocalPosition();
  target.z = destinationPosition;
  // Each step covers a share of what is left, about 14% in a frame of 0.02 s, so the slide slows
  // down as it nears the target. The threshold ends the loop, and the last assignment closes the
  // tiny gap.
  while (std::abs(Object().LocalPosition().z - target.z) > kArrived) {
    Object().SetLocalPosition(Lerp(Object().LocalPosition(), target, kSlideRate * Time::Delta()));
    co_await NextFrame();
  }
  Object().SetLocalPosition(target);
}

void ObstacleAnimator::Reset() {
  // The rest z is recorded on creation; before that, a reset would move a sliding part to z 0.
  if (!IsCreated()) return;
  if (hasAnimator) {
    Get<Animator>()->Play(GStrings::Init);
    Get<Animator>()->SetBool(GStrings::COME, false);
    if (FX) FX->Stop();
  } else {
    // A slide still running would pull the part away from its rest z again.
    Stop(sliding);
    const Vec3 at = Object().LocalPosition();
    Object().SetLocalPosition({at.x, at.y, initZ});
  }
}

void ObstacleActivator::Describe(Type<ObstacleActivator>& type) {
  type.Field("obstacleAnimator", &ObstacleActivator::obstacleAnimator)
      .Required()
      .Field("fx", &ObstacleActivator::fx)
      .Method("Started", &ObstacleActivator::Started)
      .Method("Activate", &ObstacleActivator::Activate);
}

void ObstacleActivator::CheckContent() const {
  if (!Object().HasTag("Activator") || !Get<Volume>() || !Get<RigidBody>()) {
    throw BadContent("an activator needs the tag \"Activator\", a volume and a RigidBody of its own");
  }
}

void ObstacleActivator::Started() {
  // The part's grandparent becomes the parent, so the part must sit at least two levels deep here.
  Object().SetParent(obstacleAnimator->Object().Parent()->Parent());
  Get<Volume>()->SetEnabled(true);
}

// Once armed, the volume no longer inherits the movement of the part's parent, so it copies the
// part's position every frame.
void ObstacleActivator::OnFrame() { Object().SetPosition(obstacleAnimator->Object().Position()); }

void ObstacleActivator::Activate() {
  obstacleAnimator->Animate();
  RejoinObstacle();
  if (fx && SoundManager::IsSfxOn()) fx->Play();
}

void ObstacleActivator::Reset() {
  obstacleAnimator->Reset();
  RejoinObstacle();
}

/// The volume goes off, or it would fire again as it moves along with the part.
void ObstacleActivator::RejoinObstacle() {
  Get<Volume>()->SetEnabled(false);
  Object().SetParent(obstacleAnimator->Object().Parent());
  Object().SetLocalRotation(kNoRotation);
}

void ActivatorLink::Describe(Type<ActivatorLink>& type) {
  type.Field("activator", &ActivatorLink::activator).Required().Method("Reset", &ActivatorLink::Reset);
}

void ActivatorLink::OnEnabled() { Start(Arm()); }

Routine ActivatorLink::Arm() {
  co_await NextFrame();
  co_await NextFrame();
  activator->Started();
}

}  // namespace dravik
