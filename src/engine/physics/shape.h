#pragma once

#include <optional>

#include "engine/base/math.h"

namespace engine {

/// A box along the world's axes.
struct Extent {
  Vec3 min{0};
  Vec3 max{0};

  bool Overlaps(const Extent& other) const {
    return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y &&
           min.z <= other.max.z && other.min.z <= max.z;
  }
};

/// The room a volume takes: all that lies within `radius` of a box. A box has no radius, a sphere no core, and a
/// capsule a core that is a line along its y axis.
struct Shape {
  Vec3 center{0};
  Quat rotation = kNoRotation;
  /// Half the size of the box.
  Vec3 core{0};
  float radius = 0;

  Extent Around() const;
  /// Zero or less for a point inside.
  float DistanceTo(Vec3 point) const;
  bool Overlaps(const Shape& other) const;
  /// How far a ray of unit `direction` goes before it meets the shape.
  std::optional<float> DistanceAlong(Vec3 origin, Vec3 direction, float reach) const;
};

}  // namespace engine
