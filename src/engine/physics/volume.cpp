/*
 * Turns a volume's own measures and its object's transform into a world `Shape`, and keeps the
 * list of enabled volumes. `WorldShape` is the shared path: the subclass's `Scaled` gives a shape
 * around the origin, which is then moved and turned into place.
 */
#include "engine/physics/volume.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"

namespace engine {
namespace {

std::uint64_t visits = 0;

}  // namespace

void Volume::Describe(Type<Volume>& type) { type.Field("center", &Volume::center).Field("solid", &Volume::solid); }

ActiveList<Volume>& Volume::All() {
  static ActiveList<Volume> volumes;
  return volumes;
}

Ref<RigidBody> Volume::Body() const { return Object().GetInParents<RigidBody>(); }

Shape Volume::WorldShape() const {
  // A mirrored object has a negative scale, which `Scaled` does not expect.
  Shape shape = Scaled(glm::abs(Object().Scale()));
  shape.center = Object().ToWorld(center);
  // The shape's own turn applies first, so a capsule's axis is set before the object turns it.
  shape.rotation = Object().Rotation() * shape.rotation;
  return shape;
}

void Volume::OnEnabled() {
  visit = ++visits;
  All().Add(*this);
}

void Volume::OnDisabled() { All().Remove(*this); }

void BoxVolume::Describe(Type<BoxVolume>& type) { type.Base<Volume>().Field("size", &BoxVolume::size); }

Shape BoxVolume::Scaled(Vec3 scale) const { return {.core = glm::abs(size) * scale / 2.f}; }

void SphereVolume::Describe(Type<SphereVolume>& type) { type.Base<Volume>().Field("radius", &SphereVolume::radius); }

Shape SphereVolume::Scaled(Vec3 scale) const { return {.radius = radius * std::max({scale.x, scale.y, scale.z})}; }

void CapsuleVolume::Describe(Type<CapsuleVolume>& type) {
  type.Base<Volume>()
      .Field("radius", &CapsuleVolume::radius)
      .Field("height", &CapsuleVolume::height)
      .Field("axis", &CapsuleVolume::axis);
}

Shape CapsuleVolume::Scaled(Vec3 scale) const {
  const int along = static_cast<int>(axis);
  Shape shape;
  shape.radius = radius * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
  // At scale 1, height 2 and radius 0.5 leave a half line of 0.5. A height below the diameter
  // leaves a sphere.
  shape.core.y = std::max(height * scale[along] / 2 - shape.radius, 0.f);
  if (axis != Axis::y) shape.rotation = AngleAxis(90, axis == Axis::x ? kForward : kRight);
  return shape;
}

}  // namespace engine
