#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/base/math.h"

namespace engine {

struct Vertex {
  Vec3 position{0};
  Vec3 normal{0, 1, 0};
  Vec2 uv{0};
  Color color{1, 1, 1, 1};
  float glow = 0;   ///< 0 is lit by the scene, 1 shines by itself.
  float gloss = 0;  ///< 0 is matt, 1 has a hard highlight.
};

/// An axis-aligned box, empty until it includes a point.
struct Bounds {
  Vec3 min{std::numeric_limits<float>::max()};
  Vec3 max{std::numeric_limits<float>::lowest()};

  bool IsEmpty() const { return min.x > max.x; }
  Vec3 Center() const { return IsEmpty() ? Vec3(0) : (min + max) / 2.0f; }
  Vec3 Size() const { return IsEmpty() ? Vec3(0) : max - min; }

  void Include(const Vec3& point);
  void Include(const Bounds& other);
  /// The box around this one's transformed corners.
  Bounds Transformed(const Mat4& transform) const;
};

/// Triangles in memory. For a triangle a, b, c, cross(b - a, c - a) points out of the surface: in our left-handed
/// space a front face runs clockwise on the screen.
struct MeshData {
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;

  int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
  Bounds ComputeBounds() const;

  void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) { indices.insert(indices.end(), {a, b, c}); }
  void Append(const MeshData& other);
  /// Normals follow uneven scales, and a mirrored copy still faces outward.
  void Append(const MeshData& other, const Mat4& transform);
};

/// A vertex as a built model keeps it: the position in full, the normal folded onto an octahedron in two numbers of 16
/// bits, which stay true however far a part is stretched, and the rest in bytes. A mesh uploads it smaller still.
/// Colours, glow, gloss and texture places are held between 0 and 1.
struct PackedVertex {
  static constexpr float kNormalScale = 32767;

  Vec3 position{0};
  /// x and y of the normal over the sum of its parts' sizes; where z is below 0, the square's corners are folded in
  /// over its edges (content/shaders/normal.glsl unfolds them).
  glm::vec<2, std::int16_t> normal{0, kNormalScale};
  glm::u8vec4 color{255};
  glm::u8vec2 glowAndGloss{0};
  glm::u8vec2 uv{0};

  PackedVertex() = default;
  explicit PackedVertex(const Vertex& vertex);
  Vertex Unpacked() const;
  /// Of unit length.
  Vec3 Normal() const;
};

/// Triangles as built models keep them, in under half the room of MeshData.
struct PackedMesh {
  std::vector<PackedVertex> vertices;
  std::vector<std::uint32_t> indices;

  PackedMesh() = default;
  /// Keeps the corners that are alike in every way once, so that the graphics shade each once.
  explicit PackedMesh(const MeshData& mesh);
  MeshData Unpacked() const;

  int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
  Bounds ComputeBounds() const;
  /// As MeshData's, with the colours tinted.
  void Append(const PackedMesh& other, const Mat4& transform, Color tint = kWhite);
};

}  // namespace engine
