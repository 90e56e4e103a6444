/*
 * Appends sheets and flat faces to a mesh as indexed triangles. Both functions note the vertex
 * count first, so they can add to a mesh that already holds something, and both pass their
 * triangles through one filter that drops those without area.
 */
#include "engine/shapes/skin.h"

namespace engine::shapes {
namespace {

void AddUnlessCollapsed(MeshData& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  const Vec3 ab = mesh.vertices[b].position - mesh.vertices[a].position;
  const Vec3 ac = mesh.vertices[c].position - mesh.vertices[a].position;
  constexpr float kThinnest = 1e-5f;
  // The cross product is twice the area and is held against squared edge lengths, so the test does
  // not depend on scale: a mesh ten times larger has both sides a hundred times larger.
  if (glm::length(glm::cross(ab, ac)) > kThinnest * (glm::dot(ab, ab) + glm::dot(ac, ac))) mesh.AddTriangle(a, b, c);
}

}  // namespace

void AddSkin(MeshData& mesh, int rows, int columns, const std::function<Vertex(int, int)>& vertexAt) {
  const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      Vertex vertex = vertexAt(row, column);
      // Replaces any uv from `vertexAt`. A sheet needs two rows and two columns, or this divides
      // by zero.
      vertex.uv = Vec2(column, row) / Vec2(columns - 1, rows - 1);
      mesh.vertices.push_back(vertex);
    }
  }
  const auto width = static_cast<std::uint32_t>(columns);
  for (int row = 0; row + 1 < rows; ++row) {
    for (int column = 0; column + 1 < columns; ++column) {
      const std::uint32_t corner = first + static_cast<std::uint32_t>(row * columns + column);
      // Both triangles share the diagonal and the winding. Where a row shrinks to a pole, one of
      // them collapses and is left out.
      AddUnlessCollapsed(mesh, corner, corner + width, corner + width + 1);
      AddUnlessCollapsed(mesh, corner, corner + width + 1, corner + 1);
    }
  }
}

void AddFace(MeshData& mesh, const std::vector<Vec3>& corners, const Vec3& normal) {
  const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
  for (const Vec3& corner : corners) mesh.vertices.push_back({.position = corner, .normal = normal});
  // A fan from the first corner, which is why the face must be convex. The corners may run either
  // way round, as `normal` decides the winding.
  for (std::uint32_t i = 1; i + 1 < corners.size(); ++i) {
    const bool facesOut = glm::dot(glm::cross(corners[i] - corners[0], corners[i + 1] - corners[0]), normal) > 0;
    AddUnlessCollapsed(mesh, first, first + (facesOut ? i : i + 1), first + (facesOut ? i + 1 : i));
  }
}

Vec3 UnitOr(const Vec3& vector, const Vec3& fallback) {
  const float length = glm::length(vector);
  return length > 0 ? vector / length : fallback;
}

}  // namespace engine::shapes
