/*
 * Turns a lamp into one or two additive billboards: a halo at its object's position and, where the
 * pool has a width, a second one on the ground at the same x and z. Both share the scale and the
 * strength worked out first.
 */
#include "engine/render/light.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"

namespace engine {
namespace {

constexpr float kPoolStrength = 0.45f;

}  // namespace

void Light::Describe(Type<Light>& type) {
  type.Shorthand("light")
      .Field("color", &Light::color)
      .Field("intensity", &Light::intensity)
      .Field("halo", &Light::halo)
      .Field("pool", &Light::pool);
}

void Light::AddBillboards(std::vector<Billboard>& billboards) const {
  const Vec3 position = Object().Position();
  // A negative scale, as of a mirrored object, still gives positive widths.
  const float scale = std::abs(Object().Scale().y);
  const float strength = color.a * intensity;
  billboards.push_back(
      {.position = position, .size = halo * scale, .color = color.WithAlpha(strength), .additive = true});
  if (pool <= 0) return;
  billboards.push_back({.position = {position.x, Billboard::kAboveGround, position.z},
                        .size = pool * scale,
                        .color = color.WithAlpha(strength * kPoolStrength),
                        .facing = Facing::Up,
                        .additive = true});
}

}  // namespace engine
