/*
 * Reshapes triangle meshes in place, by changing normals, moving vertices or rewriting the index
 * list. Corners are matched by a hash of their rounded position rather than by index, which lets
 * smoothing and jitter treat separate vertices at one point alike. Several operations build on
 * others: jitter moves the points and then smooths them, and dropping triangles leaves their
 * vertices behind until the unused ones are dropped as well. Index lists must hold whole triangles
 * throughout.
 */
#include "engine/shapes/mesh_edit.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>

#include "engine/shapes/skin.h"

namespace engine::shapes {
namespace {

// Each step can be undone, so different inputs give different results. Zero stays zero, which is
// why the callers start from 1 or add it.
std::uint64_t Scramble(std::uint64_t bits) {
  bits = (bits ^ (bits >> 31)) * 0x9e3779b97f4a7c15u;
  bits = (bits ^ (bits >> 29)) * 0xd6e8feb86659fd93u;
  return bits ^ (bits >> 32);
}

/// Equal for points that coincide. The odd offset keeps round coordinates away from the edges of the grid's cells.
std::uint64_t PlaceKey(const Vec3& position) {
  std::uint64_t key = 1;
  for (int axis = 0; axis < 3; ++axis) {
    // Cells are 1/4000 wide: 0.25 gives 1000.137 and falls in cell 1000, as does 0.25005 with
    // 1000.337. Scrambling after each axis makes the order of the coordinates count.
    key = Scramble(key + static_cast<std::uint64_t>(std::llround(double{position[axis]} * 4000 + 0.137)));
  }
  return key;
}

Vec3 FaceNormal(const MeshData& mesh, size_t firstIndex) {
  const auto corner = [&](size_t i) { return mesh.vertices[mesh.indices[firstIndex + i]].position; };
  return UnitOr(glm::cross(corner(1) - corner(0), corner(2) - corner(0)), {0, 1, 0});
}

/// The foremost point of a surface at (x, y), or its nearest corner when the surface does not reach there.
Vertex FrontAt(const MeshData& surface, const Vec2& point) {
  const auto cross = [](const Vec2& a, const Vec2& b) { return a.x * b.y - a.y * b.x; };
  std::optional<Vertex> front;
  for (size_t i = 0; i < surface.indices.size(); i += 3) {
    const Vertex& a = surface.vertices[surface.indices[i]];
    const Vertex& b = surface.vertices[surface.indices[i + 1]];
    const Vertex& c = surface.vertices[surface.indices[i + 2]];
    const Vec2 toA = Vec2(a.position) - point, toB = Vec2(b.position) - point, toC = Vec2(c.position) - point;
    Vec3 weights(cross(toB, toC), cross(toC, toA), cross(toA, toB));
    const float area = weights.x + weights.y + weights.z;
    // The weights are twice the signed areas opposite each corner, so an area of zero or less
    // means a triangle seen edge-on or from behind. The small slack lets a point on a shared edge
    // hit in spite of rounding.
    if (area <= 0 || std::min({weights.x, weights.y, weights.z}) < -1e-4f * area) continue;
    weights /= area;
    const Vec3 position = glm::mat3(a.position, b.position, c.position) * weights;
    if (front && front->position.z >= position.z) continue;
    front = Vertex{.position = position, .normal = glm::mat3(a.normal, b.normal, c.normal) * weights};
  }
  if (front) return *front;
  // Needs a surface with at least one vertex, as the least of an empty range is undefined.
  return std::ranges::min(surface.vertices, {},
                          [&](const Vertex& v) { return glm::distance(Vec2(v.position), point); });
}

}  // namespace

void SmoothNormals(MeshData& mesh) {
  std::vector<std::uint64_t> keys;
  for (const Vertex& vertex : mesh.vertices) keys.push_back(PlaceKey(vertex.position));
  std::unordered_map<std::uint64_t, Vec3> sums;
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    const Vec3 normal = FaceNormal(mesh, i);
    const auto corner = [&](size_t n) { return mesh.vertices[mesh.indices[i + n % 3]].position; };
    for (size_t n = 0; n < 3; ++n) {
      const float cosine =
          glm::dot(UnitOr(corner(n + 1) - corner(n), normal), UnitOr(corner(n + 2) - corner(n), normal));
      // Rounding can push the cosine just past 1, where acos gives NaN.
      const float angle = std::acos(std::clamp(cosine, -1.0f, 1.0f));
      // Weighting by angle makes the result independent of how a face is split: a square's corner
      // counts 90 degrees whether one triangle fills it or two of 45 do.
      sums.try_emplace(keys[mesh.indices[i + n]], 0.0f).first->second += normal * angle;
    }
  }
  for (const std::uint32_t index : mesh.indices) mesh.vertices[index].normal = UnitOr(sums[keys[index]], {0, 1, 0});
}

void Facet(MeshData& mesh) {
  std::vector<Vertex> corners;
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    const Vec3 normal = FaceNormal(mesh, i);
    for (size_t n = i; n < i + 3; ++n) corners.emplace_back(mesh.vertices[mesh.indices[n]]).normal = normal;
  }
  mesh.vertices = std::move(corners);
  // Each corner now has a vertex of its own, in index order, so nothing is shared and the normals
  // cannot blend.
  for (std::uint32_t i = 0; i < mesh.indices.size(); ++i) mesh.indices[i] = i;
}

void AddBackFaces(MeshData& mesh) {
  MeshData back = mesh;
  for (Vertex& vertex : back.vertices) vertex.normal = -vertex.normal;
  // Reversing the whole list also turns each triangle round: 0, 1, 2, 3, 4, 5 becomes 5, 4, 3 and
  // 2, 1, 0.
  std::ranges::reverse(back.indices);
  mesh.Append(back);
}

void OmitFacing(MeshData& mesh, const Vec3& direction) {
  // The cosine of about 18 degrees, which holds for a `direction` of unit length.
  constexpr float kSquarely = 0.95f;
  MeshData kept;
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    if (glm::dot(FaceNormal(mesh, i), direction) > kSquarely) continue;
    kept.AddTriangle(mesh.indices[i], mesh.indices[i + 1], mesh.indices[i + 2]);
  }
  mesh.indices = std::move(kept.indices);
}

void DropUnusedVertices(MeshData& mesh) {
  std::vector<std::optional<std::uint32_t>> moved(mesh.vertices.size());
  std::vector<Vertex> used;
  for (std::uint32_t& index : mesh.indices) {
    // Vertices are renumbered in order of first use: indices 7, 2, 7 become 0, 1, 0.
    if (!moved[index]) {
      moved[index] = static_cast<std::uint32_t>(used.size());
      used.push_back(mesh.vertices[index]);
    }
    index = *moved[index];
  }
  mesh.vertices = std::move(used);
}

void Deform(MeshData& mesh, const std::function<Vec3(const Vec3&)>& move) {
  const float step = glm::length(mesh.ComputeBounds().Size()) * 1e-3f;
  for (Vertex& vertex : mesh.vertices) {
    // A helper nearly parallel to the normal would give a cross product near zero, which cannot be
    // normalized.
    const Vec3 helper = std::abs(vertex.normal.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0);
    const Vec3 across = glm::normalize(glm::cross(helper, vertex.normal)) * step;
    const Vec3 along = glm::cross(vertex.normal, across);
    const Vec3 moved = move(vertex.position);
    // Moves two points a small step away along the surface and takes the normal from where they
    // land. `move` runs three times for each vertex, so it must give the same answer for the same
    // point.
    const Vec3 normal = glm::cross(move(vertex.position + across) - moved, move(vertex.position + along) - moved);
    vertex.position = moved;
    vertex.normal = UnitOr(normal, vertex.normal);
  }
}

void Jitter(MeshData& mesh, const Vec3& amount, std::uint32_t seed) {
  for (Vertex& vertex : mesh.vertices) {
    // The key is taken before the point moves, so coinciding vertices draw the same noise and no
    // seam opens.
    const auto place = static_cast<std::uint32_t>(PlaceKey(vertex.position)) + seed;
    vertex.position += amount * Vec3(Noise(place, 0), Noise(place, 1), Noise(place, 2));
  }
  SmoothNormals(mesh);
}

void LayOnto(MeshData& mesh, const MeshData& surface) {
  for (Vertex& vertex : mesh.vertices) {
    const Vertex below = FrontAt(surface, vertex.position);
    vertex.position.z += below.position.z;
    const Vec3 sideways(vertex.normal.x, vertex.normal.y, 0);
    // A flat drawing with normal (0, 0, 1) takes on the surface's normal; over a flat surface the
    // drawing keeps its own.
    vertex.normal = UnitOr(sideways * below.normal.z + below.normal * vertex.normal.z, vertex.normal);
  }
}

float Noise(std::uint32_t seed, std::uint32_t index) {
  const std::uint64_t bits = Scramble(Scramble(seed + 1ull) + index);
  // The low 16 bits, 0 to 65535, divided by 32767.5 give 0 to 2, so both -1 and 1 can be reached.
  return static_cast<float>(bits & 0xffff) / 0x7fff.8p0f - 1;
}

}  // namespace engine::shapes
