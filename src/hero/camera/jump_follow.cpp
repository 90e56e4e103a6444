/*
 * Eases the object each late frame towards its starting local position raised by a share of the
 * jump height: with 0.65, a height of 2 aims 1.3 higher.
 */
#include "hero/camera/jump_follow.h"

#include "engine/scene/type.h"
#include "hero/ridden_model.h"

namespace dravik {

void JumpFollow::Describe(Type<JumpFollow>& type) {
  type.Field("share", &JumpFollow::share).Field("rate", &JumpFollow::rate);
}

void JumpFollow::OnCreated() { rest = Object().LocalPosition(); }

void JumpFollow::OnLateFrame() {
  const Vec3 wanted = rest + kUp * RiderMotion::JumpHeight() * share;
  const Vec3 next = Lerp(Object().LocalPosition(), wanted, rate * Time::Delta());
  Object().SetLocalPosition(Same(next, wanted) ? wanted : next);
}

}  // namespace dravik
