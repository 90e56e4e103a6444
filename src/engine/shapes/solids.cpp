/*
 * Builds the basic solids around the origin, mostly by turning a profile about the y axis. A
 * profile is a row of points with normals, where x is the distance from the axis and y the height;
 * Revolve sweeps it into a sheet through AddSkin. Profiles have to run upward along their outer
 * side, since that order decides which way the triangles face. Two points in one place with
 * different normals make a sharp edge, and AddSkin drops the empty band between them. Sizes are
 * expected to be checked by the caller.
 */
#include "engine/shapes/solids.h"

#include <algorithm>
#include <cmath>

#include "engine/shapes/skin.h"

namespace engine::shapes {
namespace {

constexpr float kQuarterTurn = kPi / 2;
/// The cosine of the sharpest corner of a profile that is still shaded as a curve.
constexpr float kSmoothCorner = 0.62f;

struct ProfilePoint {
  Vec2 position;
  Vec2 normal;
};

/// Exactly zero on the axes, so that poles close and seams meet.
Vec2 OnCircle(float angle) {
  const auto snap = [](float value) { return std::abs(value) < 1e-6f ? 0 : value; };
  return {snap(std::cos(angle)), snap(std::sin(angle))};
}

float Share(int step, int steps) { return static_cast<float>(step) / static_cast<float>(steps); }

/// `arc` is in radians, centred on +z.
MeshData Revolve(const std::vector<ProfilePoint>& profile, int sides, float arc = 2 * kPi) {
  MeshData mesh;
  // One column more than there are sides: a full turn repeats the first column at the seam, with
  // its own uv.
  AddSkin(mesh, static_cast<int>(profile.size()), sides + 1, [&](int row, int column) {
    // Column 0 lies half the arc before +z, which is at a quarter turn.
    const Vec2 around = OnCircle(kQuarterTurn + arc * (Share(column, sides) - 0.5f));
    const auto turn = [&](const Vec2& point) { return Vec3(point.x * around.x, point.y, point.x * around.y); };
    const ProfilePoint& point = profile[static_cast<size_t>(row)];
    return Vertex{.position = turn(point.position), .normal = turn(point.normal)};
  });
  return mesh;
}

void AddArc(std::vector<ProfilePoint>& profile, const Vec2& center, float radius, float from, float to, int steps) {
  // Both ends are included, so this adds steps + 1 points.
  for (int step = 0; step <= steps; ++step) {
    const Vec2 normal = OnCircle(glm::mix(from, to, Share(step, steps)));
    profile.push_back({center + normal * radius, normal});
  }
}

// A quarter of the sides, rounded and at least 1: 12 gives 3, 6 gives 2 and 3 gives 1.
int QuarterSteps(int sides) { return std::max(1, (sides + 2) / 4); }

MeshData Stretched(const MeshData& unit, const Vec3& scale) {
  MeshData mesh;
  mesh.Append(unit, Mat4(glm::mat3(scale.x, 0, 0, 0, scale.y, 0, 0, 0, scale.z)));
  return mesh;
}

}  // namespace

MeshData Box(const Vec3& size, float bevel, int steps) {
  const Vec3 half = size / 2.0f;
  // No bevel may pass half of the shortest side, or `core` would turn negative.
  bevel = std::min({bevel, half.x, half.y, half.z});
  const Vec3 core = half - bevel;
  MeshData mesh;
  for (int axis = 0; axis < 3; ++axis) {
    for (const float side : {-1.0f, 1.0f}) {
      Vec3 normal(0), across(0), along(0);
      normal[axis] = side;
      across[(axis + 1) % 3] = core[(axis + 1) % 3];
      // Flipping one edge along with the side keeps the winding outward on both opposite faces.
      along[(axis + 2) % 3] = core[(axis + 2) % 3] * side;
      if (bevel > 0 && axis != 1) continue;  // The rounded band below holds the four walls.
      AddSkin(mesh, 2, 2, [&](int row, int column) {
        const Vec3 corner = normal * half + (row ? across : -across) + (column ? along : -along);
        return Vertex{.position = corner, .normal = normal};
      });
    }
  }
  if (bevel <= 0) return mesh;

  // A ball of radius `bevel`, pulled apart into its eight octants.
  const int perQuarter = steps + 1;
  AddSkin(mesh, 2 * perQuarter, 4 * perQuarter + 1, [&](int row, int column) {
    const int upper = row / perQuarter;
    const int quarter = column / perQuarter % 4;
    // Subtracting `upper` repeats the level direction in both halves. With one step, rows 0 to 3
    // stand at -90, 0, 0 and 90 degrees.
    const Vec2 rise = OnCircle(kQuarterTurn * (Share(row - upper, steps) - 1));
    const Vec2 around = OnCircle(kQuarterTurn * Share(quarter * steps + column % perQuarter, steps));
    const Vec3 normal(rise.x * around.x, rise.y, rise.x * around.y);
    const Vec3 octant(quarter == 0 || quarter == 3 ? 1 : -1, upper ? 1 : -1, quarter < 2 ? 1 : -1);
    return Vertex{.position = octant * core + normal * bevel, .normal = normal};
  });
  return mesh;
}

MeshData Plane(const Vec2& size) {
  MeshData mesh;
  AddSkin(mesh, 2, 2, [&](int row, int column) {
    // Rows step along +z and columns along +x, so the front faces up. The zero in the size
    // flattens the -0.5 in y.
    return Vertex{.position = (Vec3(column, 0, row) - 0.5f) * Vec3(size.x, 0, size.y)};
  });
  return mesh;
}

MeshData Sphere(const Vec3& radii, float squareness, int sides) {
  std::vector<ProfilePoint> profile;
  AddArc(profile, {0, 0}, 1, -kQuarterTurn, kQuarterTurn, std::max(2, (sides + 1) / 2));
  MeshData mesh = Revolve(profile, sides);
  if (squareness > 0) {
    // Runs from 2, a plain ball, to 6. Dividing by the root below puts the point on |x|^p + |y|^p
    // + |z|^p = 1: at 6, a diagonal point moves from 0.577 to 0.833 on each axis, while one on an
    // axis stays at 1.
    const float power = 2 + 4 * squareness;
    for (Vertex& vertex : mesh.vertices) {
      const Vec3 raised = glm::pow(glm::abs(vertex.position), Vec3(power));
      vertex.position /= std::pow(raised.x + raised.y + raised.z, 1 / power);
      // Uses the position just moved. This is the direction in which that sum grows fastest, so it
      // points straight out, but its length is not 1.
      vertex.normal = glm::sign(vertex.position) * glm::pow(glm::abs(vertex.position), Vec3(power - 1));
    }
  }
  return Stretched(mesh, radii);
}

MeshData Dome(const Vec3& radii, int sides) {
  std::vector<ProfilePoint> profile;
  // Starts at the rim, so the dome has no floor.
  AddArc(profile, {0, 0}, 1, 0, kQuarterTurn, QuarterSteps(sides));
  return Stretched(Revolve(profile, sides), radii);
}

MeshData Capsule(float radius, float height, int sides) {
  // `height` includes both caps: radius 0.5 and height 2 put the cap centres at -0.5 and 0.5. A
  // height under twice the radius gives a plain ball.
  const float reach = std::max(0.0f, height / 2 - radius);
  std::vector<ProfilePoint> profile;
  AddArc(profile, {0, -reach}, radius, -kQuarterTurn, 0, QuarterSteps(sides));
  AddArc(profile, {0, reach}, radius, 0, kQuarterTurn, QuarterSteps(sides));
  return Revolve(profile, sides);
}

MeshData Drum(float bottomRadius, float topRadius, float height, float bevel, int sides) {
  const Vec2 bottom(bottomRadius, -height / 2);
  const Vec2 top(topRadius, height / 2);
  const Vec2 slope = glm::normalize(top - bottom);
  // The slope turned outward by a quarter: from radius 1 to 0 over a height of 2, the wall normal
  // is about (0.89, 0.45).
  const Vec2 wall(slope.y, -slope.x);
  const float bottomBevel = std::min({bevel, bottomRadius, height / 2});
  const float topBevel = std::min({bevel, topRadius, height / 2});
  // Without a bevel, the points at each rim coincide and keep the edge sharp.
  return Revolve({{{0, bottom.y}, {0, -1}},
                  {bottom - Vec2(bottomBevel, 0), {0, -1}},
                  {bottom + slope * bottomBevel, wall},
                  {top - slope * topBevel, wall},
                  {top - Vec2(topBevel, 0), {0, 1}},
                  {{0, top.y}, {0, 1}}},
                 sides);
}

MeshData Torus(float radius, float thickness, float arc, int sides) {
  std::vector<ProfilePoint> profile;
  AddArc(profile, {radius, 0}, thickness, -kPi, kPi, std::clamp(sides / 2, 4, 8));
  return Revolve(profile, sides, glm::radians(arc));
}

MeshData Lathe(std::vector<Vec2> profile, int sides) {
  // Repeated neighbours would give a step of zero length, which cannot be normalized below.
  profile.erase(std::unique(profile.begin(), profile.end()), profile.end());
  float area = 0;
  for (size_t i = 0; i + 1 < profile.size(); ++i) {
    area += (profile[i].x + profile[i + 1].x) * (profile[i + 1].y - profile[i].y);
  }
  // The sum is positive when the profile runs upward on the whole. From (1, 1) to (1, 0) it is -2,
  // so the order is reversed and the surface faces out.
  if (area < 0) std::ranges::reverse(profile);

  std::vector<ProfilePoint> points;
  for (size_t i = 0; i + 1 < profile.size(); ++i) {
    const Vec2 along = glm::normalize(profile[i + 1] - profile[i]);
    const Vec2 normal(along.y, -along.x);
    // A gentle corner keeps one point with a blended normal; a sharper one, beyond about 52
    // degrees, gets a second point in the same place, which leaves a crease.
    if (!points.empty() && glm::dot(points.back().normal, normal) > kSmoothCorner) {
      points.back().normal = glm::normalize(points.back().normal + normal);
    } else {
      points.push_back({profile[i], normal});
    }
    points.push_back({profile[i + 1], normal});
  }
  for (ProfilePoint& point : points) {
    // A blunt end on the axis gets a vertical normal, so it shades as a rounded top. Steeper tips
    // keep their slanted normals.
    const bool bluntPole = point.position.x == 0 && std::abs(point.normal.y) > kSmoothCorner;
    if (bluntPole) point.normal = {0, glm::sign(point.normal.y)};
  }
  return Revolve(points, sides);
}

}  // namespace engine::shapes
