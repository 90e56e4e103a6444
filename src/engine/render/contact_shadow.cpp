#include "engine/render/contact_shadow.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"

namespace engine {
namespace {

constexpr Color kShadowColor{0.09f, 0.07f, 0.24f};
/// The soft edge of the sprite makes it look smaller than it is.
constexpr float kSpread = 1.35f;
/// How far an object may sink into the ground and keep its shadow.
constexpr float kDeepest = 0.3f;

}  // namespace

void ContactShadow::Describe(Type<ContactShadow>& type) {
  type.Shorthand("shadow")
      .Field("size", &ContactShadow::size)
      .Field("opacity", &ContactShadow::opacity)
      .Field("reach", &ContactShadow::reach)
      .Field("groundY", &ContactShadow::groundY);
}

void ContactShadow::AddBillboards(std::vector<Billboard>& billboards) const {
  const Vec3 position = Object().Position();
  if (position.y < groundY - kDeepest) return;

  const float nearness = 1 - InverseLerp(0, reach, position.y - groundY);
  const Vec3 scale = glm::abs(Object().Scale());
  const Vec2 extent = size * Vec2(scale.x, scale.z) * kSpread * Lerp(0.4f, 1.f, nearness);
  const Vec3 longAxis = extent.x > extent.y ? Object().Right() : Object().Forward();
  billboards.push_back({.position = {position.x, groundY + Billboard::kAboveGround, position.z},
                        .size = std::min(extent.x, extent.y),
                        .stretch = longAxis * Vec3(1, 0, 1) * std::abs(extent.y - extent.x),
                        .color = kShadowColor.WithAlpha(opacity * nearness),
                        .sprite = Sprite::Shadow,
                        .facing = Facing::Up});
}

}  // namespace engine
