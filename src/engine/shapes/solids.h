#pragma once

#include <vector>

#include "engine/shapes/mesh_data.h"

/// The shape kit. Solids are white and centred on the origin; round ones stand along y and have `sides` segments.
namespace engine::shapes {

/// Edges are rounded by `bevel` in `steps` strips.
MeshData Box(const Vec3& size, float bevel, int steps);
/// Faces up.
MeshData Plane(const Vec2& size);
/// `squareness` runs from 0, an ellipsoid, to 1, nearly a box.
MeshData Sphere(const Vec3& radii, float squareness, int sides);
/// The upper half of an ellipsoid, open below.
MeshData Dome(const Vec3& radii, int sides);
MeshData Capsule(float radius, float height, int sides);
/// A cylinder or a cone.
MeshData Drum(float bottomRadius, float topRadius, float height, float bevel, int sides);
/// Lies flat; an arc of less than 360 degrees is centred on +z.
MeshData Torus(float radius, float thickness, float arc, int sides);
/// Turns a profile of (radius, y) points around y. Sharp corners of the profile stay sharp.
MeshData Lathe(std::vector<Vec2> profile, int sides);

/// Gives an (x, y) outline a depth along z; with no depth it is a sheet seen from both sides. Empty when the outline
/// crosses itself or has no area.
MeshData Extrusion(std::vector<Vec2> outline, float depth, float bevel);
std::vector<Vec2> StarOutline(int points, float outerRadius, float innerRadius);

enum class TubeEnds { Round, Flat, Open, Loop };
/// Follows (x, y, z, radius) points. `flatten` below 1 makes a ribbon that faces z, or y when it sets off along z.
MeshData Tube(const std::vector<Vec4>& path, TubeEnds ends, float flatten, int sides);
/// A body along z through (z, half width, half height, y) sections.
MeshData Hull(std::vector<Vec4> sections, float squareness, int sides);

/// A smooth curve through the points, with `steps` pieces between each two.
std::vector<Vec4> Curve(const std::vector<Vec4>& points, int steps, bool loop);

}  // namespace engine::shapes
