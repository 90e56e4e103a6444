/*
 * Moves props a little each frame, in proportion to the frame time. RotationAll turns its object
 * at a fixed rate, while SlideMotion advances a phase from a random start and places its object by
 * it.
 */
#include "world/props/prop_motion.h"

#include "engine/scene/type.h"
#include "hero/player_control.h"

namespace dravik {
namespace {

// Phase 0.25 gives 1 - |0.5 - 1| = 0.5, phase 0.5 gives 1, and phases 0 and 1 both give 0.
float ThereAndBack(float phase) { return glm::smoothstep(0.f, 1.f, 1 - std::abs(2 * phase - 1)); }

}  // namespace

void RotationAll::Describe(Type<RotationAll>& type) { type.Field("speed", &RotationAll::speed); }

void RotationAll::OnFrame() { Object().Rotate(speed * Time::Delta()); }

void SlideMotion::Describe(Type<SlideMotion>& type) {
  type.Field("offset", &SlideMotion::offset)
      .Field("cycleTime", &SlideMotion::cycleTime)
      .Field("motionCurve", &SlideMotion::motionCurve)
      .State("phase", &SlideMotion::phase);
}

void SlideMotion::CheckContent() const {
  // OnFrame divides by this value.
  if (cycleTime <= 0) throw BadContent("cycleTime must be above zero");
}

void SlideMotion::OnCreated() {
  startPos = Object().LocalPosition();
  phase = Random::Value();
}

void SlideMotion::OnFrame() {
  const float pace = PlayerControl::instance ? std::min(1.f, PlayerControl::instance->SpeedMultiplier()) : 1;
  // At pace 0.5 and a cycle of 4, a frame of 0.1 seconds adds 0.0125.
  phase = Repeat(phase + pace * Time::Delta() / cycleTime, 1);
  const float share = motionCurve.keys ? motionCurve.keys->Sample(phase, phase).x : ThereAndBack(phase);
  Object().SetLocalPosition(startPos + offset * share);
}

}  // namespace dravik
