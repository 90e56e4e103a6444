/*
 * Thickens a flat outline along z into a closed mesh with bevelled edges, and makes star outlines.
 * Extrusion first tidies the outline and turns it anticlockwise, since the normals and the ear
 * clipping rely on that. Corners and Triangulate then work on the same corner order, so triangle
 * indices fit the vertices of both faces.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

#include "engine/shapes/skin.h"
#include "engine/shapes/solids.h"

namespace engine::shapes {
namespace {

using Triangle = std::array<std::uint32_t, 3>;

/// The cosine of the sharpest corner of an outline that is still shaded as a curve.
constexpr float kSmoothOutlineCorner = 0.75f;

/// Positive when a, b, c turn anticlockwise.
float Turn(const Vec2& a, const Vec2& b, const Vec2& c) {
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

bool CrossesItself(const std::vector<Vec2>& outline) {
  for (size_t i = 0; i < outline.size(); ++i) {
    // Neighbouring edges share a point and are skipped. The first and last edge are compared, but
    // their shared point makes a Turn of 0, which is no crossing.
    for (size_t j = i + 2; j < outline.size(); ++j) {
      const Vec2 &a = outline[i], &b = outline[i + 1], &c = outline[j], &d = outline[(j + 1) % outline.size()];
      // Edges cross when each has its ends on opposite sides of the other; the small margin lets
      // mere touching pass.
      if (Turn(a, b, c) * Turn(a, b, d) < -1e-16f && Turn(c, d, a) * Turn(c, d, b) < -1e-16f) return true;
    }
  }
  return false;
}

/// Clips ears off an anticlockwise outline.
std::vector<Triangle> Triangulate(const std::vector<Vec2>& outline) {
  std::vector<std::uint32_t> left(outline.size());
  std::iota(left.begin(), left.end(), 0);
  std::vector<Triangle> triangles;
  size_t at = 0;
  // `misses` counts refusals in a row. A full round without an ear ends the loop, so an awkward
  // outline gives too few triangles instead of hanging.
  for (size_t misses = 0; left.size() >= 3 && misses < left.size();) {
    at %= left.size();
    const Triangle ear{left[(at + left.size() - 1) % left.size()], left[at], left[(at + 1) % left.size()]};
    const Vec2 &a = outline[ear[0]], &b = outline[ear[1]], &c = outline[ear[2]];
    const auto isInside = [&](std::uint32_t index) {
      const Vec2& point = outline[index];
      // Points that coincide with the ear's own corners do not block it, but others on its border
      // do.
      return point != a && point != b && point != c && Turn(a, b, point) >= 0 && Turn(b, c, point) >= 0 &&
             Turn(c, a, point) >= 0;
    };
    if (Turn(a, b, c) > 0 && std::ranges::none_of(left, isInside)) {
      triangles.push_back(ear);
      left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
      misses = 0;
    } else {
      ++misses;
    }
    // After an erase this skips the next corner, which spreads the ears around: a square gives 3,
    // 0, 1 and then 1, 2, 3.
    ++at;
  }
  return triangles;
}

struct Corner {
  Vec2 position;
  Vec2 inset;  ///< Where the face's edge lies once the bevel is taken off.
  Vec2 normalBefore;
  Vec2 normalAfter;
};

std::vector<Corner> Corners(const std::vector<Vec2>& outline, float bevel) {
  const size_t count = outline.size();
  const auto edgeNormal = [&](size_t i) {
    const Vec2 along = glm::normalize(outline[(i + 1) % count] - outline[i % count]);
    // Points outwards on an anticlockwise outline: a bottom edge along (1, 0) gets (0, -1).
    return Vec2(along.y, -along.x);
  };
  std::vector<Corner> corners;
  for (size_t i = 0; i < count; ++i) {
    Vec2 before = edgeNormal(i + count - 1);
    Vec2 after = edgeNormal(i);
    const float agreement = glm::dot(before, after);
    // Moving by the miter keeps the inset `bevel` away from both edges: normals (0, -1) and (1, 0)
    // give (1, -1). The lower limit keeps sharp corners from shooting off, at no more than about
    // 2.8 bevels.
    const Vec2 miter = (before + after) / std::max(1 + agreement, 0.25f);
    // A twelve-sided outline turns 30 degrees at each corner (cosine 0.87) and is shaded round; an
    // octagon turns 45 (0.71) and keeps its creases.
    if (agreement > kSmoothOutlineCorner) before = after = glm::normalize(miter);
    corners.push_back({outline[i], outline[i] - miter * bevel, before, after});
  }
  return corners;
}

}  // namespace

MeshData Extrusion(std::vector<Vec2> outline, float depth, float bevel) {
  // Repeated points would make edges of no length, whose normal cannot be computed.
  outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
  if (outline.size() > 1 && outline.front() == outline.back()) outline.pop_back();
  float area = 0;
  // Sums twice the signed area as a fan from the first corner. Fewer than three points leave it 0,
  // which yields an empty mesh.
  for (size_t i = 1; i + 1 < outline.size(); ++i) area += Turn(outline[0], outline[i], outline[i + 1]);
  if (area == 0 || CrossesItself(outline)) return {};
  if (area < 0) std::ranges::reverse(outline);

  const float half = depth / 2;
  // Deeper bevels would pass each other in the middle.
  bevel = std::min(bevel, half);
  const std::vector<Corner> corners = Corners(outline, bevel);
  const std::vector<Triangle> triangles = Triangulate(outline);
  MeshData mesh;
  for (const float side : {-1.0f, 1.0f}) {
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (const Corner& corner : corners) {
      mesh.vertices.push_back({.position = {corner.inset, side * half}, .normal = {0, 0, side}, .uv = corner.inset});
    }
    for (const auto& [a, b, c] : triangles) {
      // The face at -z swaps two corners so that its winding faces outwards as well.
      mesh.AddTriangle(first + a, first + (side > 0 ? b : c), first + (side > 0 ? c : b));
    }
  }
  for (size_t i = 0; i < corners.size(); ++i) {
    AddSkin(mesh, 2, 4, [&](int end, int level) {
      const Corner& corner = corners[(i + static_cast<size_t>(end)) % corners.size()];
      const float side = level < 2 ? -1 : 1;
      // The outer levels repeat the face's edge and normal, so shading runs smoothly over the
      // bevel. Depth 2 and bevel 0.25 put the levels at z = -1, -0.75, 0.75 and 1.
      if (level == 0 || level == 3) return Vertex{.position = {corner.inset, side * half}, .normal = {0, 0, side}};
      return Vertex{.position = {corner.position, side * (half - bevel)},
                    .normal = {end ? corner.normalBefore : corner.normalAfter, 0}};
    });
  }
  return mesh;
}

std::vector<Vec2> StarOutline(int points, float outerRadius, float innerRadius) {
  std::vector<Vec2> outline;
  for (int i = 0; i < 2 * points; ++i) {
    // Starts at the top and goes clockwise, with outer and inner corners in turn: 5 points make 10
    // corners, 36 degrees apart.
    const float angle = glm::radians(180.0f) * static_cast<float>(i) / static_cast<float>(points);
    outline.push_back(Vec2(std::sin(angle), std::cos(angle)) * (i % 2 ? innerRadius : outerRadius));
  }
  return outline;
}

}  // namespace engine::shapes
