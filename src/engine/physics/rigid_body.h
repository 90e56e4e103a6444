#pragma once

#include "engine/base/math.h"
#include "engine/scene/active_list.h"
#include "engine/scene/component.h"

namespace engine {

/// Owns the volumes at and below its object. While kinematic it goes where its object is put; while dynamic it moves
/// its object, which code may still shift between steps.
class RigidBody final : public Component {
 public:
  static void Describe(Type<RigidBody>& type);
  /// The enabled bodies, in the order they were enabled.
  static ActiveList<RigidBody>& All();

  bool IsKinematic() const { return kinematic; }
  void SetKinematic(bool value) { kinematic = value; }
  void SetGravity(bool value) { gravity = value; }

  Vec3 Velocity() const { return velocity; }
  void SetVelocity(Vec3 value) { velocity = value; }
  /// Radians a second about the world's axes.
  Vec3 AngularVelocity() const { return angularVelocity; }
  void SetAngularVelocity(Vec3 value) { angularVelocity = value; }

  /// These act over the next step, in world space, if the body is dynamic by then.
  void AddForce(Vec3 value) { force += value; }
  void AddTorque(Vec3 value) { torque += value; }
  /// Pushes it away from `origin`, with a strength that falls to nothing at `radius`.
  void AddExplosionForce(float strength, Vec3 origin, float radius);

  void CheckContent() const override;

 private:
  friend class Dynamics;

  void OnEnabled() override;
  void OnDisabled() override;

  bool kinematic = true;
  bool gravity = true;
  float mass = 1;
  /// The share of its speed towards a solid that it keeps in the rebound.
  float bounce = 0;
  /// Radians a second.
  float maxSpin = 7;

  Vec3 velocity{0}, angularVelocity{0};
  Vec3 force{0}, torque{0};
};

}  // namespace engine
