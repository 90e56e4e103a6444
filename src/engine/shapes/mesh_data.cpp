#include "engine/shapes/mesh_data.h"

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

  bool Mirrors() const { return mirrors; }
  Vec3 Position(const Vec3& position) const { return linear * position + offset; }
  /// Left as it was where the transform flattens it to nothing.
  Vec3 Normal(const Vec3& normal) const {
    const Vec3 turned = cofactors * normal;
    const float length = glm::length(turned);
    return length > 0 ? turned / (mirrors ? -length : length) : normal;
  }
  /// A mirrored triangle runs the other way round, so that it still faces outward.
  void TurnTriangles(std::vector<std::uint32_t>& indices, size_t first) const {
    if (!mirrors) return;
    for (size_t i = first; i < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
  }

 private:
  glm::mat3 linear;
  Vec3 offset;
  glm::mat3 cofactors;
  bool mirrors;
};

template <class Vector>
glm::vec<Vector::length(), std::uint8_t> ToBytes(const Vector& values) {
  return glm::vec<Vector::length(), std::uint8_t>(glm::clamp(values, 0.f, 1.f) * 255.f + 0.5f);
}

template <glm::length_t N>
glm::vec<N, float> FromBytes(const glm::vec<N, std::uint8_t>& bytes) {
  return glm::vec<N, float>(bytes) / 255.f;
}

glm::vec<4, std::int8_t> PackNormal(const Vec3& normal) {
  return glm::vec<4, std::int8_t>(Vec4(glm::round(normal * 127.f), 0));
}

Vec3 UnpackNormal(const glm::vec<4, std::int8_t>& normal) {
  const Vec3 direction(normal);
  const float length = glm::length(direction);
  return length > 0 ? direction / length : Vec3(0);
}

void AppendIndices(std::vector<std::uint32_t>& indices, const std::vector<std::uint32_t>& more, size_t base) {
  for (const std::uint32_t index : more) indices.push_back(static_cast<std::uint32_t>(base) + index);
}

}  // namespace

void Bounds::Include(const Vec3& point) {
  min = glm::min(min, point);
  max = glm::max(max, point);
}

void Bounds::Include(const Bounds& other) {
  min = glm::min(min, other.min);
  max = glm::max(max, other.max);
}

Bounds Bounds::Transformed(const Mat4& transform) const {
  if (IsEmpty()) return {};
  const Vec3 center(transform * Vec4(Center(), 1));
  const Vec3 half = Size() / 2.0f;
  Vec3 reach(0);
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
  vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
  AppendIndices(indices, other.indices, base);
}

void MeshData::Append(const MeshData& other, const Mat4& transform) {
  const Placing placing(transform);
  const size_t firstIndex = indices.size();
  AppendIndices(indices, other.indices, vertices.size());
  for (Vertex vertex : other.vertices) {
    vertex.position = placing.Position(vertex.position);
    vertex.normal = placing.Normal(vertex.normal);
    vertices.push_back(vertex);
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
  return {position, UnpackNormal(normal), FromBytes(uv), Color::FromVec4(FromBytes(color)), surface.x, surface.y};
}

PackedMesh::PackedMesh(const MeshData& mesh) : indices(mesh.indices) {
  vertices.reserve(mesh.vertices.size());
  for (const Vertex& vertex : mesh.vertices) vertices.emplace_back(vertex);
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
  const size_t firstIndex = indices.size();
  AppendIndices(indices, other.indices, vertices.size());
  // Most parts stand where they were built, and their normals need not be packed again.
  const bool moves = transform != Mat4(1);
  for (PackedVertex vertex : other.vertices) {
    if (moves) {
      vertex.position = placing.Position(vertex.position);
      vertex.normal = PackNormal(placing.Normal(UnpackNormal(vertex.normal)));
    }
    if (tint != kWhite) vertex.color = ToBytes(FromBytes(vertex.color) * tint.ToVec4());
    vertices.push_back(vertex);
  }
  placing.TurnTriangles(indices, firstIndex);
}

}  // namespace engine
