/*
 * Works out what one camera sees: its projection, the bend of the world with distance along z,
 * which boxes may show, and the uniforms that give shaders the same values. The constructor fixes
 * the matrix and the side planes, while fog, bend and lighting may be set later and are read at
 * each call. FittingEye goes the other way, from points to the eye that frames them.
 */
#include "engine/render/view.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/gl.h"

namespace engine {
namespace {

// At the strongest curve the crest of the road lies 23 units ahead, and a car shows over it from 35.
constexpr float kDropPerStrength = 0.25f;
// A road that rises hides the sky, so it rises less than it falls.
constexpr float kRisePerStrength = 0.14f;
constexpr float kShiftPerSide = 0.005f;

}  // namespace

Bend Bend::FromCurve(float strength, float side) {
  return {{side * kShiftPerSide, -strength * (strength > 0 ? kDropPerStrength : kRisePerStrength)}};
}

Vec2 Bend::At(float distance) const {
  const float along = std::max(distance - kStraight, 0.f);
  return shift * along * along;
}

float Bend::HorizonSlope(float eyeHeight, float farthest) const {
  const float height = std::max(eyeHeight, 0.f);
  // The slope to the ground peaks where distance² = kStraight² - height / shift.y. From height 4
  // with a shift of -0.25 that is √(9 + 16) = 5. Ground that does not fall has no crest.
  const float crest = shift.y < 0 ? std::sqrt(kStraight * kStraight - height / shift.y) : farthest;
  const float distance = std::min(crest, farthest);
  return (At(distance).y - height) / distance;
}

Mat4 ViewProjection(Vec3 eye, Quat rotation, const Lens& lens, float aspect) {
  return glm::perspectiveLH_NO(glm::radians(lens.fieldOfView), aspect, lens.nearPlane, lens.farPlane) *
         glm::inverse(Compose(eye, rotation, kOne));
}

View::View(Vec3 eye, Quat rotation, const Lens& lens, float aspect)
    : eye(eye),
      rotation(rotation),
      lens(lens),
      aspect(aspect),
      viewProjection(ViewProjection(eye, rotation, lens, aspect)) {
  // glm indexes columns, hence the transpose. Each sum states one clip rule, such as -w <= x, as a
  // plane whose inner side is positive.
  const Mat4 rows = glm::transpose(viewProjection);
  sides = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1], rows[3] - rows[1]};
}

bool View::Sees(Bounds bounds, float reach) const {
  const Vec3 nearest = glm::clamp(eye, bounds.min, bounds.max);
  if (glm::distance(nearest, eye) > std::min(fog.end, reach)) return false;

  // The bend only grows with distance, so the shifts at the box's nearest and farthest z enclose
  // all those between. The widened box may pass without showing, but is not dropped while part of
  // it shows.
  const Vec2 nearShift = bend.At(std::abs(nearest.z - eye.z));
  const Vec2 farShift = bend.At(std::max(bounds.max.z - eye.z, eye.z - bounds.min.z));
  bounds.min += Vec3(glm::min(nearShift, farShift), 0);
  bounds.max += Vec3(glm::max(nearShift, farShift), 0);
  const Vec3 center = bounds.Center();
  const Vec3 halfSize = bounds.Size() / 2.f;
  return std::ranges::all_of(sides, [&](const Vec4& side) {
    return glm::dot(Vec3(side), center) + side.w + glm::dot(glm::abs(Vec3(side)), halfSize) >= 0;
  });
}

std::array<Vec3, 4> View::CornerDirections() const {
  const float up = std::tan(glm::radians(lens.fieldOfView) / 2);
  const float across = up * aspect;
  return {rotation * Vec3(-across, up, 1), rotation * Vec3(across, up, 1), rotation * Vec3(-across, -up, 1),
          rotation * Vec3(across, -up, 1)};
}

float View::Magnification() const {
  const float usual = std::tan(glm::radians(Lens().fieldOfView) / 2);
  return usual / (std::tan(glm::radians(lens.fieldOfView) / 2) * std::min(aspect, 1.f));
}

void View::ApplyTo(gl::Program& program) const {
  program.Set("viewProjection", viewProjection);
  program.Set("eye", eye);
  program.Set("bend", Vec3(bend.shift, Bend::kStraight));
  program.Set("fogColor", Rgb(fog.color));
  program.Set("fogRange", Vec3(fog.start, fog.DissolveStart(), fog.end));

  // Only the turn about the vertical is kept, so the light follows the camera round but does not
  // tip with it.
  const Quat heading = AngleAxis(ToEuler(rotation).y, kUp);
  program.Set("keyDirection", heading * Normalized(lighting.direction));
  program.Set("keyColor", Rgb(lighting.key));
  program.Set("fillColor", Rgb(lighting.fill));
  program.Set("bounceColor", Rgb(lighting.bounce));
  program.Set("rimColor", Rgb(lighting.rim));
}

Vec3 FittingEye(std::vector<Vec3> points, Quat rotation, const Lens& lens, float aspect) {
  constexpr float kMargin = 1.04f;
  Bounds bounds;
  for (Vec3& point : points) bounds.Include(point = glm::inverse(rotation) * point);

  const Vec2 center = bounds.Center();
  const Vec2 slope = Vec2(aspect, 1) * std::tan(glm::radians(lens.fieldOfView / 2)) / kMargin;
  float depth = bounds.min.z - 2 * lens.nearPlane;
  for (const Vec3& point : points) {
    const Vec2 needed = glm::abs(Vec2(point) - center) / slope;
    // Each point asks for enough distance to fit the slope, and the farthest back wins. At slope
    // 0.5, a point 2 off centre at z = 5 needs 4, so the eye stands at 1 or less.
    depth = std::min(depth, point.z - std::max(needed.x, needed.y));
  }
  return rotation * Vec3(center, depth);
}

}  // namespace engine
