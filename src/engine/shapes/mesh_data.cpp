/*
 * Moves mesh data between two forms, one of floats that is easy to edit and one of small integers
 * that takes less room, and merges meshes of either form under a transform. Packing rounds the
 * vertices first and joins equal ones afterwards. Unpacking gives back the rounded values, so a
 * round trip keeps positions exactly but not the last digits of the rest. Both transforming
 * appends add the other mesh as it is, then rework only the tail, which they find from sizes noted
 * before the insert.
 */
#include "engine/shapes/mesh_data.h"

#include <cmath>
#include <span>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace engine {
namespace {

/// Moves positions and turns normals as a transform does.
class Placing {
 public:
  explicit Placing(const Mat4& transform)
      : linear(transform),
        offset(transform[3]),
        // Cofactors turn normals as the inverse transpose does, and survive a scale of zero.
        cofactors(glm::cross(linear[1], linear[2]), glm::cross(linear[2], linear[0]), glm::cross(linear[0], linear[1])),
        mirrors(glm::determinant(linear) < 0) {}

  Vec3 Position(const Vec3& position) const { return linear * position + offset; }
  /// Left as it was where the transform flattens it to nothing.
  Vec3 Normal(const Vec3& normal) const {
    const Vec3 turned = cofactors * normal;
    const float length = glm::length(turned);
    // Cofactors are the inverse transpose times the determinant, so a mirror reverses their sign
    // and the negative length takes that back. With a scale of (-1, 1, 1), the normal (0, 1, 0)
    // turns to (0, -1, 0), and dividing by -1 restores it.
    return length > 0 ? turned / (mirrors ? -length : length) : normal;
  }
  /// A mirrored triangle runs the other way round, so that it still faces outward.
  void TurnTriangles(std::vector<std::uint32_t>& indices, size_t first) const {
    if (!mirrors) return;
    // Reads two places past i, so the indices from `first` on must be whole triangles.
    for (size_t i = first; i < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
  }

 private:
  // Must stay declared before the cofactors and `mirrors`: members are initialised in this order,
  // and both are computed from it.
  glm::mat3 linear;
  Vec3 offset;
  glm::mat3 cofactors;
  bool mirrors;
};

template <class Vector>
glm::vec<Vector::length(), std::uint8_t> ToBytes(const Vector& values) {
  // Adding a half before the cast cuts off the fraction rounds to the nearest byte: 0.5 becomes
  // 128, and 1 becomes 255.5 and so 255.
  return glm::vec<Vector::length(), std::uint8_t>(glm::clamp(values, 0.f, 1.f) * 255.f + 0.5f);
}

template <glm::length_t N>
glm::vec<N, float> FromBytes(const glm::vec<N, std::uint8_t>& bytes) {
  return glm::vec<N, float>(bytes) / 255.f;
}

/// Folds the lower half of the octahedron over the edges of the square, or back: folding twice gives what was folded.
/// A normal on an edge folds one way, as 0 counts as positive.
Vec2 FoldedOver(const Vec2& folded) {
  const Vec2 sign(folded.x < 0 ? -1.f : 1.f, folded.y < 0 ? -1.f : 1.f);
  return (1.f - glm::abs(Vec2(folded.y, folded.x))) * sign;
}

glm::vec<2, std::int16_t> PackNormal(const Vec3& normal) {
  const float sum = glm::abs(normal.x) + glm::abs(normal.y) + glm::abs(normal.z);
  // Where there is no direction to keep, up, as a vertex starts.
  if (!(sum > 0) || std::isinf(sum)) return {0, static_cast<std::int16_t>(PackedVertex::kNormalScale)};
  Vec2 folded = Vec2(normal) / sum;
  // Straight down, (0, 0, -1), starts at (0, 0) and folds out to the corner (1, 1). Normal() then
  // finds z = 1 - 1 - 1 = -1, and folds it back to (0, 0).
  if (normal.z < 0) folded = FoldedOver(folded);
  return glm::vec<2, std::int16_t>(glm::round(folded * PackedVertex::kNormalScale));
}

void AppendIndices(std::vector<std::uint32_t>& indices, const std::vector<std::uint32_t>& more, size_t base) {
  for (const std::uint32_t index : more) indices.push_back(static_cast<std::uint32_t>(base) + index);
}

}  // namespace

void Bounds::Include(const Vec3& point) {
  // An empty box holds the largest float as min and the lowest as max, so the first point replaces
  // both.
  min = glm::min(min, point);
  max = glm::max(max, point);
}

void Bounds::Include(const Bounds& other) {
  min = glm::min(min, other.min);
  max = glm::max(max, other.max);
}

Bounds Bounds::Transformed(const Mat4& transform) const {
  // An empty box has centre and size zero, so without this it would come out as a point at the
  // transform's offset, no longer empty.
  if (IsEmpty()) return {};
  const Vec3 center(transform * Vec4(Center(), 1));
  const Vec3 half = Size() / 2.0f;
  Vec3 reach(0);
  // Sums the farthest that each half side can reach. Half sides (1, 2, 0) after a quarter turn
  // about z reach (2, 1, 0).
  for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(transform[axis])) * half[axis];
  return {center - reach, center + reach};
}

Bounds MeshData::ComputeBounds() const {
  Bounds bounds;
  for (const Vertex& vertex : vertices) bounds.Include(vertex.position);
  return bounds;
}

void MeshData::Append(const MeshData& other) {
  const size_t base = vertices.size();
  // `other` must not be this mesh, as a vector cannot insert a range of its own elements.
  vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
  AppendIndices(indices, other.indices, base);
}

void MeshData::Append(const MeshData& other, const Mat4& transform) {
  const Placing placing(transform);
  const size_t firstVertex = vertices.size();
  const size_t firstIndex = indices.size();
  Append(other);
  for (Vertex& vertex : std::span(vertices).subspan(firstVertex)) {
    vertex.position = placing.Position(vertex.position);
    vertex.normal = placing.Normal(vertex.normal);
  }
  placing.TurnTriangles(indices, firstIndex);
}

PackedVertex::PackedVertex(const Vertex& vertex)
    : position(vertex.position),
      normal(PackNormal(vertex.normal)),
      color(ToBytes(vertex.color.ToVec4())),
      glowAndGloss(ToBytes(Vec2(vertex.glow, vertex.gloss))),
      uv(ToBytes(vertex.uv)) {}

Vertex PackedVertex::Unpacked() const {
  const Vec2 surface = FromBytes(glowAndGloss);
  return {position, Normal(), FromBytes(uv), Color::FromVec4(FromBytes(color)), surface.x, surface.y};
}

Vec3 PackedVertex::Normal() const {
  const Vec2 folded = Vec2(normal) / PackedVertex::kNormalScale;
  // The sizes of the three parts add up to 1, so z is what x and y leave over. Below 0 it marks a
  // folded corner.
  Vec3 direction(folded, 1.f - glm::abs(folded.x) - glm::abs(folded.y));
  if (direction.z < 0) direction = Vec3(FoldedOver(folded), direction.z);
  const float length = glm::length(direction);
  return length > 0 ? direction / length : Vec3(0);
}

PackedMesh::PackedMesh(const MeshData& mesh) {
  // A vertex is its bytes: the struct has no padding.
  static_assert(sizeof(PackedVertex) == sizeof(Vec3) + 4 + 4 + 2 + 2);
  const auto bytes = [](const PackedVertex& vertex) {
    return std::string_view(reinterpret_cast<const char*>(&vertex), sizeof(PackedVertex));
  };
  const auto hash = [&](const PackedVertex& vertex) { return std::hash<std::string_view>()(bytes(vertex)); };
  // Comparing bytes keeps 0.0 and -0.0 apart, but lets a NaN equal itself, so that the map can
  // find it again.
  const auto same = [&](const PackedVertex& a, const PackedVertex& b) { return bytes(a) == bytes(b); };
  std::unordered_map<PackedVertex, std::uint32_t, decltype(hash), decltype(same)> known(mesh.vertices.size(), hash,
                                                                                        same);
  std::vector<std::uint32_t> kept;
  kept.reserve(mesh.vertices.size());
  for (const Vertex& vertex : mesh.vertices) {
    // The number offered is the place the vertex will take if it is new; a known vertex keeps its
    // first number. Corners A, B, A leave the vertices A, B and `kept` as 0, 1, 0.
    const auto [found, isNew] = known.try_emplace(PackedVertex(vertex), static_cast<std::uint32_t>(vertices.size()));
    if (isNew) vertices.push_back(found->first);
    kept.push_back(found->second);
  }
  vertices.shrink_to_fit();
  indices.reserve(mesh.indices.size());
  for (const std::uint32_t index : mesh.indices) indices.push_back(kept[index]);
}

MeshData PackedMesh::Unpacked() const {
  MeshData mesh{{}, indices};
  mesh.vertices.reserve(vertices.size());
  for (const PackedVertex& vertex : vertices) mesh.vertices.push_back(vertex.Unpacked());
  return mesh;
}

Bounds PackedMesh::ComputeBounds() const {
  Bounds bounds;
  for (const PackedVertex& vertex : vertices) bounds.Include(vertex.position);
  return bounds;
}

void PackedMesh::Append(const PackedMesh& other, const Mat4& transform, Color tint) {
  const Placing placing(transform);
  const size_t firstVertex = vertices.size();
  const size_t firstIndex = indices.size();
  vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
  AppendIndices(indices, other.indices, firstVertex);
  // Most parts stand where they were built, in the colours they were built in.
  const bool moves = transform != Mat4(1);
  const bool tints = tint != kWhite;
  // The copy is already complete here. Leaving early also spares the normals another unpacking and
  // rounding.
  if (!moves && !tints) return;
  for (PackedVertex& vertex : std::span(vertices).subspan(firstVertex)) {
    if (moves) {
      vertex.position = placing.Position(vertex.position);
      vertex.normal = PackNormal(placing.Normal(vertex.Normal()));
    }
    if (tints) vertex.color = ToBytes(FromBytes(vertex.color) * tint.ToVec4());
  }
  // Does nothing for a part that is only tinted, since the identity does not mirror.
  placing.TurnTriangles(indices, firstIndex);
}

}  // namespace engine
