/*
 * Builds surfaces by moving a cross-section along a line, and smooths the lines that they may
 * follow. Tube turns its path into rings, closes the ends with further rings and hands them all to
 * AddSkin as the rows of one grid. Hull does the same with sections, but takes its normals from
 * the surface itself and closes it with flat faces. Curve works on bare points, and its result can
 * serve as a path for Tube.
 */
#include <algorithm>
#include <cmath>

#include "engine/shapes/mesh_edit.h"
#include "engine/shapes/skin.h"
#include "engine/shapes/solids.h"

namespace engine::shapes {
namespace {

/// A cross-section of a tube.
struct Ring {
  Vec3 center;
  Vec3 forward;
  Vec3 up;
  float radius;
  float lean;  ///< The sine of the angle by which its normals lean forward.
};

// Starts at the top: of 4 steps, 0 is (0, 1) and 1 is (1, 0). The remainder gives step `sides` the
// very numbers of step 0, so that the seam closes without a gap.
Vec2 Around(int step, int sides) {
  const float angle = glm::radians(360.0f) * static_cast<float>(step % sides) / static_cast<float>(sides);
  return {std::sin(angle), std::cos(angle)};
}

/// Carries `up` from ring to ring, so that the tube never twists.
std::vector<Ring> RingsAlong(const std::vector<Vec4>& path, bool loop) {
  const size_t count = path.size();
  std::vector<Ring> rings;
  for (size_t i = 0; i < count; ++i) {
    const Vec4& before = path[loop ? (i + count - 1) % count : std::max<size_t>(i, 1) - 1];
    const Vec4& after = path[loop ? (i + 1) % count : std::min(i + 1, count - 1)];
    // Unit directions count alike however long their pieces are, so the ring halves the corner.
    const Vec3 forward = UnitOr(UnitOr(after - path[i], Vec3(0)) + UnitOr(path[i] - before, Vec3(0)), {0, 1, 0});
    // An up that nearly follows the path would leave almost nothing once its forward part is taken
    // away.
    const Vec3 firstUp = std::abs(forward.z) > 0.7f ? Vec3(0, 1, 0) : Vec3(0, 0, 1);
    const Vec3 up = rings.empty() ? firstUp : rings.back().up;
    // Positive where the tube narrows: from radius 2 to 1 over a distance of 1 the angle is 45
    // degrees and the lean 0.71.
    const float lean = std::sin(std::atan2(before.w - after.w, glm::distance(Vec3(before), Vec3(after))));
    rings.push_back({path[i], forward, UnitOr(up - forward * glm::dot(up, forward), firstUp), path[i].w, lean});
  }
  if (loop) rings.push_back(rings.front());
  return rings;
}

/// The rings that close a tube beyond `end`, outward from it; `way` is -1 at its start and 1 at its finish.
std::vector<Ring> Cap(const Ring& end, float way, TubeEnds ends, int sides) {
  std::vector<Ring> cap;
  if (ends == TubeEnds::Flat) {
    // The first ring repeats the tube's edge with normals straight along the axis, which keeps
    // that edge sharp; the second shrinks to the centre.
    for (const float radius : {end.radius, 0.0f}) cap.push_back({end.center, end.forward, end.up, radius, way});
  } else if (ends == TubeEnds::Round && end.radius > 0) {
    // A quarter circle: 12 sides give 3 steps, at 30, 60 and 90 degrees. The last is written out,
    // as a computed cosine may miss zero and leave the tip open.
    const int steps = std::max(1, (sides + 2) / 4);
    for (int step = 1; step <= steps; ++step) {
      const Vec2 bulge = step == steps ? Vec2(1, 0) : Around(step, 4 * steps);
      const Vec3 center = end.center + end.forward * (way * bulge.x * end.radius);
      cap.push_back({center, end.forward, end.up, end.radius * bulge.y, way * bulge.x});
    }
  }
  return cap;
}

}  // namespace

MeshData Tube(const std::vector<Vec4>& path, TubeEnds ends, float flatten, int sides) {
  std::vector<Ring> rings = RingsAlong(path, ends == TubeEnds::Loop);
  const std::vector<Ring> start = Cap(rings.front(), -1, ends, sides);
  const std::vector<Ring> finish = Cap(rings.back(), 1, ends, sides);
  // Cap goes outward, so the start's rings go in backwards for the rows to run one way from tip to
  // tip.
  rings.insert(rings.begin(), start.rbegin(), start.rend());
  rings.insert(rings.end(), finish.begin(), finish.end());

  MeshData mesh;
  AddSkin(mesh, static_cast<int>(rings.size()), sides + 1, [&](int row, int column) {
    const Ring& ring = rings[static_cast<size_t>(row)];
    const Vec2 around = Around(column, sides);
    const Vec3 across = glm::cross(ring.up, ring.forward) * around.x;
    const Vec3 up = ring.up * around.y;
    // Normals tilt against the flattening, so here `flatten` scales the other axis than in the
    // position.
    const Vec3 outward = glm::normalize(across * flatten + up);
    return Vertex{.position = ring.center + (across + up * flatten) * ring.radius,
                  .normal = outward * std::sqrt(1 - ring.lean * ring.lean) + ring.forward * ring.lean};
  });
  return mesh;
}

MeshData Hull(std::vector<Vec4> sections, float squareness, int sides) {
  // The order of the rows decides which way the skin faces, and the ends below take the front
  // section for the one at -z.
  if (sections.front().x > sections.back().x) std::ranges::reverse(sections);
  const float power = 2 + 4 * squareness;
  const auto pointOn = [&](const Vec4& section, int column) {
    const Vec2 around = Around(column, sides);
    const Vec2 raised = glm::pow(glm::abs(around), Vec2(power));
    // Puts the point on |x|^power + |y|^power = 1. At 45 degrees both parts are 0.71 with power 2,
    // an ellipse, and 0.89 with power 6, near the corner of a box.
    const Vec2 edge = around / std::pow(raised.x + raised.y, 1 / power);
    return Vec3(edge.x * std::max(section.y, 0.0f), section.w + edge.y * std::max(section.z, 0.0f), section.x);
  };
  MeshData mesh;
  AddSkin(mesh, static_cast<int>(sections.size()), sides + 1,
          [&](int row, int column) { return Vertex{.position = pointOn(sections[static_cast<size_t>(row)], column)}; });
  // Comes before the end faces are added, so that they take no part in the smoothing.
  SmoothNormals(mesh);
  for (const float way : {-1.0f, 1.0f}) {
    std::vector<Vec3> rim;
    rim.reserve(sides);
    for (int column = 0; column < sides; ++column) {
      rim.push_back(pointOn(way < 0 ? sections.front() : sections.back(), column));
    }
    AddFace(mesh, rim, {0, 0, way});
  }
  return mesh;
}

std::vector<Vec4> Curve(const std::vector<Vec4>& points, int steps, bool loop) {
  const int count = static_cast<int>(points.size());
  if (count < 3) return points;
  const auto point = [&](int i) {
    return points[static_cast<size_t>(loop ? (i + count) % count : std::clamp(i, 0, count - 1))];
  };
  std::vector<Vec4> curve;
  for (int i = 0; i < (loop ? count : count - 1); ++i) {
    const Vec4 from = point(i), to = point(i + 1);
    // The slope at a point is half the way between its neighbours, so two pieces that meet there
    // share it and the curve has no kink.
    const Vec4 leaving = (to - point(i - 1)) / 2.0f, arriving = (point(i + 2) - from) / 2.0f;
    for (int step = 0; step < steps; ++step) {
      // Stays below 1, as the next piece begins with that point. 4 points in 8 steps give 25 when
      // open and 32 in a loop, which does not repeat its first point.
      const float t = static_cast<float>(step) / static_cast<float>(steps);
      curve.push_back(glm::mix(from, to, t * t * (3 - 2 * t)) + t * (1 - t) * (leaving * (1 - t) - arriving * t));
    }
  }
  if (!loop) curve.push_back(points.back());
  return curve;
}

}  // namespace engine::shapes
