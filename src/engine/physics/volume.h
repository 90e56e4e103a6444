#pragma once

#include <cstdint>

#include "engine/physics/shape.h"
#include "engine/scene/active_list.h"
#include "engine/scene/component.h"

namespace engine {

class RigidBody;

/// A piece of space that follows its object, scale included, and reports what enters and leaves it.
class Volume : public Component {
 public:
  static void Describe(Type<Volume>& type);
  /// The enabled volumes, in the order they were enabled.
  static ActiveList<Volume>& All();

  Vec3 Center() const { return center; }
  void SetCenter(Vec3 value) { center = value; }
  /// Dynamic bodies rest on solid volumes, with solid volumes of their own.
  bool IsSolid() const { return solid; }
  void SetSolid(bool value) { solid = value; }
  /// The nearest rigid body at or above its object.
  Ref<RigidBody> Body() const;
  Shape WorldShape() const;
  /// Grows from each enabling of a volume to the next, so a volume that comes back is a new one to its contacts.
  std::uint64_t Visit() const { return visit; }

 private:
  /// The shape around the object's origin, for a positive world scale.
  virtual Shape Scaled(Vec3 scale) const = 0;

  void OnEnabled() override;
  void OnDisabled() override;

  Vec3 center{0};
  bool solid = false;
  std::uint64_t visit = 0;
};

class BoxVolume final : public Volume {
 public:
  static void Describe(Type<BoxVolume>& type);

  Vec3 Size() const { return size; }
  void SetSize(Vec3 value) { size = value; }

 private:
  Shape Scaled(Vec3 scale) const override;

  Vec3 size{1};
};

/// Stays round: it takes the largest of the three scales.
class SphereVolume final : public Volume {
 public:
  static void Describe(Type<SphereVolume>& type);

 private:
  Shape Scaled(Vec3 scale) const override;

  float radius = 0.5f;
};

class CapsuleVolume final : public Volume {
 public:
  enum class Axis { x, y, z };

  static void Describe(Type<CapsuleVolume>& type);

 private:
  Shape Scaled(Vec3 scale) const override;

  float radius = 0.5f;
  /// From tip to tip.
  float height = 2;
  Axis axis = Axis::y;
};

}  // namespace engine
