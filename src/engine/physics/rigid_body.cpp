/*
 * Holds a body's settings and gathers its forces until Dynamics takes them; enabling puts it on
 * the list that Dynamics walks.
 */
#include "engine/physics/rigid_body.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"

namespace engine {

void RigidBody::Describe(Type<RigidBody>& type) {
  type.Field("kinematic", &RigidBody::kinematic)
      .Field("gravity", &RigidBody::gravity)
      .Field("mass", &RigidBody::mass)
      .Field("bounce", &RigidBody::bounce)
      .Field("maxSpin", &RigidBody::maxSpin)
      .State("velocity", &RigidBody::velocity);
}

ActiveList<RigidBody>& RigidBody::All() {
  static ActiveList<RigidBody> bodies;
  return bodies;
}

void RigidBody::AddExplosionForce(float strength, Vec3 origin, float radius) {
  const Vec3 away = Object().Position() - origin;
  // At the very origin there is no direction away, so it pushes up.
  const Vec3 direction = Same(away, kZero) ? kUp : Normalized(away);
  // With a radius of 4, a distance of 1 gives 0.75 of the strength.
  AddForce(direction * strength * InverseLerp(radius, 0, glm::length(away)));
}

void RigidBody::CheckContent() const {
  if (mass <= 0) throw BadContent("a body's mass must be above 0");
}

void RigidBody::OnEnabled() { All().Add(*this); }

void RigidBody::OnDisabled() {
  All().Remove(*this);
  // Unspent forces must not act after a later enabling.
  force = torque = kZero;
}

}  // namespace engine
