/*
 * Runs the waits behind the timed components: one routine destroys its object after 10 seconds,
 * the other switches an animator.
 */
#include "core/helpers/timers.h"

#include "engine/animation/animator.h"
#include "engine/scene/type.h"

namespace dravik {

void DestroyAfter::Describe(Type<DestroyAfter>& type) { type.Field("delay", &DestroyAfter::delay); }

Routine DestroyClouds::Expire() {
  constexpr float kLifetime = 10;
  co_await Seconds(kLifetime);
  Object().Destroy();
}

void EnableAnimationAfter::Describe(Type<EnableAnimationAfter>& type) {
  type.Field("whichAnimator", &EnableAnimationAfter::whichAnimator).Required();
  type.Field("when", &EnableAnimationAfter::when)
      .Field("willRepeat", &EnableAnimationAfter::willRepeat)
      .Field("waitBeforeRepeating", &EnableAnimationAfter::waitBeforeRepeating);
}

Routine EnableAnimationAfter::Run() {
  do {
    co_await Seconds(when);
    whichAnimator->SetEnabled(true);
    // Without repeating, the animator stays enabled.
    if (!willRepeat) co_return;
    // With when at 2, a clip of 1 second and waitBeforeRepeating at 3, the animator is on from 2
    // to 3 and again from 8 to 9.
    co_await Seconds(whichAnimator->ClipLength());
    whichAnimator->SetEnabled(false);
    co_await Seconds(waitBeforeRepeating);
  } while (willRepeat);
}

}  // namespace dravik
