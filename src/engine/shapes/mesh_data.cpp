#include "engine/shapes/mesh_data.h"

#include <utility>

namespace engine {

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
  const auto base = static_cast<std::uint32_t>(vertices.size());
  vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
  for (const std::uint32_t index : other.indices) indices.push_back(base + index);
}

void MeshData::Append(const MeshData& other, const Mat4& transform) {
  const size_t firstVertex = vertices.size();
  const size_t firstIndex = indices.size();
  Append(other);

  // Cofactors turn normals as the inverse transpose does, and survive a scale of zero.
  const glm::mat3 linear(transform);
  const bool mirrors = glm::determinant(linear) < 0;
  const glm::mat3 cofactors(glm::cross(linear[1], linear[2]), glm::cross(linear[2], linear[0]),
                            glm::cross(linear[0], linear[1]));
  for (size_t i = firstVertex; i < vertices.size(); ++i) {
    Vertex& vertex = vertices[i];
    vertex.position = linear * vertex.position + Vec3(transform[3]);
    const Vec3 normal = cofactors * vertex.normal;
    if (const float length = glm::length(normal); length > 0) vertex.normal = normal / (mirrors ? -length : length);
  }
  if (!mirrors) return;
  for (size_t i = firstIndex; i < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
}

}  // namespace engine
