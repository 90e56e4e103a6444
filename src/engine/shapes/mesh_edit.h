#pragma once

#include <functional>
#include <vector>

#include "engine/shapes/mesh_data.h"

/// Operations that reshape a mesh.
namespace engine::shapes {

/// Shades the mesh as one curved surface.
void SmoothNormals(MeshData& mesh);
/// Shades each triangle flat.
void Facet(MeshData& mesh);
/// Makes every triangle visible from behind as well.
void AddBackFaces(MeshData& mesh);
/// Drops the triangles that look squarely toward `direction`.
void OmitFacing(MeshData& mesh, const Vec3& direction);
void DropUnusedVertices(MeshData& mesh);

/// Moves every point through a smooth function; normals follow.
void Deform(MeshData& mesh, const std::function<Vec3(const Vec3&)>& move);
/// Moves points by up to `amount` on each axis. Points that coincide stay together.
void Jitter(MeshData& mesh, const Vec3& amount, std::uint32_t seed);
/// Lays the mesh on the +z side of `surface`, as a face is painted on a head: its z becomes height above the surface.
void LayOnto(MeshData& mesh, const MeshData& surface);

/// Cuts the mesh where dot(position, direction) reaches each of the ascending `levels`, and returns the slabs, one more
/// than there are levels.
std::vector<MeshData> Slabs(const MeshData& mesh, const Vec3& direction, const std::vector<float>& levels);
/// The same cuts, leaving the mesh in one piece. Faces no longer than `spareUpTo` along the direction stay whole.
void Cut(MeshData& mesh, const Vec3& direction, const std::vector<float>& levels, float spareUpTo = 0);

/// The least and the greatest dot(position, direction).
Vec2 Extent(const MeshData& mesh, const Vec3& direction);
/// The levels that divide an extent into equal pieces.
std::vector<float> EvenLevels(const Vec2& extent, int pieces);

/// A repeatable number in [-1, 1]. Models have dice of their own, so that building one never disturbs the game's.
float Noise(std::uint32_t seed, std::uint32_t index);

}  // namespace engine::shapes
