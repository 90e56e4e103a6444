/*
 * Cuts a mesh along parallel planes, given as heights along a direction. Slabs sorts the pieces
 * into one mesh per layer, while Cut keeps them together and just adds vertices along the planes.
 * Both go through CutFaces, which passes uncut faces on as their old indices and splits the others
 * from the lowest level up. The results therefore begin with a copy of all the source vertices,
 * and the levels must be ascending.
 */
#include <algorithm>
#include <limits>
#include <span>

#include "engine/shapes/mesh_edit.h"
#include "engine/shapes/skin.h"

namespace engine::shapes {
namespace {

using Polygon = std::vector<Vertex>;

/// Points this near to a cut count as lying on it, which spares us slivers.
constexpr float kOnTheCut = 2e-5f;

Vertex Between(const Vertex& a, const Vertex& b, float t) {
  return {glm::mix(a.position, b.position, t),
          UnitOr(glm::mix(a.normal, b.normal, t), a.normal),
          glm::mix(a.uv, b.uv, t),
          Lerp(a.color, b.color, t),
          glm::mix(a.glow, b.glow, t),
          glm::mix(a.gloss, b.gloss, t)};
}

// Compares values, not indices, because neighbouring triangles may have vertices of their own.
// Texture coordinates, glow and gloss are not compared.
bool Alike(const Vertex& a, const Vertex& b) {
  return a.position == b.position && a.color == b.color && glm::dot(a.normal, b.normal) > 0.999f;
}

bool IsFlatAndConvex(const Polygon& quad) {
  Vec3 first(0);
  for (size_t i = 0; i < 4; ++i) {
    const Vec3& corner = quad[i].position;
    const Vec3 turn = glm::cross(quad[(i + 1) % 4].position - corner, quad[(i + 3) % 4].position - corner);
    if (i == 0) first = UnitOr(turn, Vec3(0));
    // A reflex corner turns the opposite way and a bent quad tilts the direction; about 0.8
    // degrees is tolerated.
    if (glm::dot(first, UnitOr(turn, Vec3(0))) < 0.9999f) return false;
  }
  return true;
}

/// The triangle at `index`, together with the next one when they form a quad: cutting a quad whole leaves half as many
/// triangles as cutting its halves.
void ReadFace(const MeshData& mesh, size_t index, Polygon& face) {
  const auto corner = [&](size_t i) -> const Vertex& { return mesh.vertices[mesh.indices[index + i]]; };
  face = {corner(0), corner(1), corner(2)};
  if (index + 3 >= mesh.indices.size()) return;
  for (size_t i = 0; i < 3; ++i) {
    for (size_t j = 0; j < 3; ++j) {
      // Triangles with the same winding run along their shared edge in opposite directions, hence
      // the crossed comparison. For A, B, C and A, C, D it matches at i = 2, j = 0, and the quad
      // becomes C, D, A, B.
      if (!Alike(corner(i), corner(3 + (j + 1) % 3)) || !Alike(corner((i + 1) % 3), corner(3 + j))) continue;
      Polygon quad{corner(i), corner(3 + (j + 2) % 3), corner((i + 1) % 3), corner((i + 2) % 3)};
      if (IsFlatAndConvex(quad)) face = std::move(quad);
      // The first shared edge decides: if its quad is bent or not convex, the triangle stays
      // alone.
      return;
    }
  }
}

/// Returns the piece below the level and leaves the rest in `face`.
Polygon SplitOff(Polygon& face, const Vec3& direction, float level) {
  const auto height = [&](const Vertex& vertex) {
    const float above = glm::dot(vertex.position, direction) - level;
    // Snapping to exactly 0 lets the sign tests below treat such a corner as lying on the cut.
    return std::abs(above) < kOnTheCut ? 0 : above;
  };
  Polygon below, above;
  for (size_t i = 0; i < face.size(); ++i) {
    const Vertex &from = face[i], &to = face[(i + 1) % face.size()];
    const float start = height(from), end = height(to);
    // A corner on the cut goes into both pieces.
    if (start <= 0) below.push_back(from);
    if (start >= 0) above.push_back(from);
    // Both ends are on one side, or one lies on the cut and already serves as the corner there.
    if (start * end >= 0) continue;
    // Always measured from below, so that both faces of an edge agree on the point exactly.
    below.push_back(start < 0 ? Between(from, to, start / (start - end)) : Between(to, from, end / (end - start)));
    // Both pieces get the identical vertex, so no gap opens. With ends at heights -1 and 3 it lies
    // a quarter of the way up from the lower one.
    above.push_back(below.back());
  }
  // The rest stays in `face`, ready to be cut at the next higher level.
  face = std::move(above);
  return below;
}

void AddPolygon(MeshData& mesh, const Polygon& polygon) {
  if (polygon.size() < 3) return;
  const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
  mesh.vertices.insert(mesh.vertices.end(), polygon.begin(), polygon.end());
  // A fan from the first corner is enough, as cutting a convex face leaves convex pieces.
  for (std::uint32_t i = 1; i + 1 < polygon.size(); ++i) mesh.AddTriangle(first, first + i, first + i + 1);
}

Vec2 ExtentOf(const std::vector<Vertex>& vertices, const Vec3& direction) {
  // Without vertices the extent stays inverted, with its minimum above its maximum.
  Vec2 extent(std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest());
  for (const Vertex& vertex : vertices) {
    const float height = glm::dot(vertex.position, direction);
    extent = {std::min(extent.x, height), std::max(extent.y, height)};
  }
  return extent;
}

/// Hands each piece to `takePiece` and each face that needs no cut, as a run of indices, to `takeWhole`.
void CutFaces(const MeshData& mesh, const Vec3& direction, const std::vector<float>& levels, float spareUpTo,
              const auto& takePiece, const auto& takeWhole) {
  Polygon face;
  for (size_t index = 0; index < mesh.indices.size();) {
    ReadFace(mesh, index, face);
    // A triangle uses up 3 indices, a quad 6.
    const size_t end = index + 3 * (face.size() - 2);
    const Vec2 extent = ExtentOf(face, direction);
    // Counts the levels at or below the face's lowest point, which is the index of the slab it
    // starts in. With levels 1, 2, 3, a face from 1.5 to 2.5 starts in slab 1, is cut at 2 and
    // ends in slab 2.
    auto slab = static_cast<size_t>(std::ranges::upper_bound(levels, extent.x + kOnTheCut) - levels.begin());
    const auto crossesNextLevel = [&] { return slab < levels.size() && levels[slab] < extent.y - kOnTheCut; };
    // A face no taller than `spareUpTo` stays whole even if a level crosses it, and counts towards
    // the slab of its lowest point.
    if (extent.y - extent.x <= spareUpTo || !crossesNextLevel()) {
      takeWhole(slab, std::span(mesh.indices).subspan(index, end - index));
    } else {
      for (; crossesNextLevel(); ++slab) takePiece(slab, SplitOff(face, direction, levels[slab]));
      takePiece(slab, face);
    }
    index = end;
  }
}

}  // namespace

std::vector<MeshData> Slabs(const MeshData& mesh, const Vec3& direction, const std::vector<float>& levels) {
  // There is one slab more than there are levels. Each starts with all the vertices, so that
  // copied indices still hold.
  std::vector<MeshData> slabs(levels.size() + 1, MeshData{mesh.vertices, {}});
  CutFaces(
      mesh, direction, levels, 0, [&](size_t slab, const Polygon& piece) { AddPolygon(slabs[slab], piece); },
      [&](size_t slab, std::span<const std::uint32_t> indices) {
        slabs[slab].indices.insert(slabs[slab].indices.end(), indices.begin(), indices.end());
      });
  for (MeshData& slab : slabs) DropUnusedVertices(slab);
  return slabs;
}

void Cut(MeshData& mesh, const Vec3& direction, const std::vector<float>& levels, float spareUpTo) {
  if (levels.empty()) return;
  // Built apart from `mesh`, which CutFaces is still reading.
  MeshData cut{mesh.vertices, {}};
  CutFaces(
      mesh, direction, levels, spareUpTo, [&](size_t, const Polygon& piece) { AddPolygon(cut, piece); },
      [&](size_t, std::span<const std::uint32_t> indices) {
        cut.indices.insert(cut.indices.end(), indices.begin(), indices.end());
      });
  DropUnusedVertices(cut);
  mesh = std::move(cut);
}

Vec2 Extent(const MeshData& mesh, const Vec3& direction) { return ExtentOf(mesh.vertices, direction); }

std::vector<float> EvenLevels(const Vec2& extent, int pieces) {
  std::vector<float> levels;
  // Gives the inner boundaries alone, in ascending order: an extent of 0 to 10 in 4 pieces yields
  // 2.5, 5 and 7.5. One piece or fewer yields none.
  for (int i = 1; i < pieces; ++i) {
    levels.push_back(glm::mix(extent.x, extent.y, static_cast<float>(i) / static_cast<float>(pieces)));
  }
  return levels;
}

}  // namespace engine::shapes
