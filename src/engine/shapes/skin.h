#pragma once

#include <functional>

#include "engine/shapes/mesh_data.h"

namespace engine::shapes {

/// Adds a sheet of `rows` by `columns` vertices, leaving out triangles without area. Its front is the side that
/// cross(step to the next row, step to the next column) points to.
void AddSkin(MeshData& mesh, int rows, int columns, const std::function<Vertex(int row, int column)>& vertexAt);

/// Adds a flat convex face.
void AddFace(MeshData& mesh, const std::vector<Vec3>& corners, const Vec3& normal);

/// The vector at length 1, or `fallback` when it has no length.
Vec3 UnitOr(const Vec3& vector, const Vec3& fallback);

}  // namespace engine::shapes
