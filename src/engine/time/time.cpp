/*
 * Moves both clocks once a frame, by at most 0.1 real seconds, and hands out the physics steps
 * that game time has made due.
 */
#include "engine/time/time.h"

#include <algorithm>

namespace engine {

void Time::Advance(float realSeconds) {
  realDelta = std::clamp(realSeconds, 0.f, kLongestFrame);
  delta = realDelta * scale;
  realNow += realDelta;
  now += delta;
  ++frame;
}

bool Time::TakePhysicsStep() {
  // Takes one step per call, so callers repeat it until it returns false: a 0.1 second frame at
  // scale 1 yields about five.
  if (!HasReached(now, physicsNow + kPhysicsStep)) return false;
  physicsNow += kPhysicsStep;
  return true;
}

void Time::Reset() {
  delta = realDelta = 0;
  scale = 1;
  now = realNow = physicsNow = 0;
  frame = 0;
}

}  // namespace engine
