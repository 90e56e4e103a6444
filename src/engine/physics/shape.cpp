/*
 * Answers questions about rounded boxes: bounds, distance to a point, overlap and how far a ray
 * goes. `DistanceTo` carries most of it: rays step by it, and an overlap with a sphere comes down
 * to it. Bullet's solver is needed only when both shapes have a core.
 */
#include "engine/physics/shape.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/physics/bullet_math.h"

namespace engine {
namespace {

constexpr int kMostRaySteps = 256;
constexpr float kRayTolerance = 1e-3f;

class CoreBox final : public btBoxShape {
 public:
  // Bullet's box constructor takes its collision margin off the half sizes; setting them again
  // restores the full core.
  explicit CoreBox(Vec3 core) : btBoxShape(ToBullet(core)) { setImplicitShapeDimensions(ToBullet(core)); }
};

}  // namespace

Extent Shape::Around() const {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  const Vec3 reach = glm::abs(axes[0]) * core.x + glm::abs(axes[1]) * core.y + glm::abs(axes[2]) * core.z + radius;
  return {center - reach, center + reach};
}

float Shape::DistanceTo(Vec3 point) const {
  const Vec3 local = glm::conjugate(rotation) * (point - center);
  return glm::length(glm::max(glm::abs(local) - core, kZero)) - radius;
}

bool Shape::Overlaps(const Shape& other) const {
  // A sphere is a point with a radius, so the other shape's distance to its centre settles it.
  if (core == kZero) return other.DistanceTo(center) <= radius;
  if (other.core == kZero) return DistanceTo(other.center) <= other.radius;

  const CoreBox own(core);
  const CoreBox others(other.core);
  btGjkEpaSolver2::sResults results;
  const bool coresAreApart =
      btGjkEpaSolver2::Distance(&own, ToBullet(kZero, rotation), &others,
                                ToBullet(other.center - center, other.rotation), ToBullet(kForward), results);
  return !coresAreApart || results.distance <= radius + other.radius;
}

std::optional<float> Shape::DistanceAlong(Vec3 origin, Vec3 direction, float reach) const {
  float travelled = 0;
  for (int step = 0; step < kMostRaySteps && travelled <= reach; ++step) {
    const float gap = DistanceTo(origin + direction * travelled);
    if (gap < kRayTolerance) return travelled;
    // Nothing is nearer than `gap`, so a step of that length cannot jump through the surface.
    travelled += gap;
  }
  return std::nullopt;
}

}  // namespace engine
