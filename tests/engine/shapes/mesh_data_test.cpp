#include "engine/shapes/mesh_data.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

/// A slanted triangle with colour, glow, gloss and a texture place that reaches past the texture's edge.
MeshData Slanted() {
  const Vec3 normal = glm::normalize(Vec3(1, 2, -1));
  MeshData mesh;
  for (const Vec3& position : {Vec3(0, 0, 0), Vec3(0, 1, 0), Vec3(1, 0, 0)}) {
    mesh.vertices.push_back({position, normal, {position.x, -0.1f}, {0.2f, 0.6f, 1, 0.5f}, 0.25f, 1});
  }
  mesh.AddTriangle(0, 1, 2);
  return mesh;
}

TEST(PackedMeshTest, KeepsWhatTheGraphicsDraw) {
  const Vertex vertex = PackedMesh(Slanted()).Unpacked().vertices[2];
  EXPECT_EQ(vertex.position, Vec3(1, 0, 0));
  EXPECT_NEAR(glm::length(vertex.normal), 1, 1e-5f);
  EXPECT_NEAR(glm::dot(vertex.normal, glm::normalize(Vec3(1, 2, -1))), 1, 1e-4f);
  EXPECT_NEAR(vertex.color.g, 0.6f, 0.5f / 255);
  EXPECT_NEAR(vertex.glow, 0.25f, 0.5f / 255);
  EXPECT_EQ(vertex.uv, Vec2(1, 0));
}

TEST(PackedMeshTest, PlacesPartsAsTheBuilderDoes) {
  const Mat4 moved = glm::translate(Mat4(1), Vec3(3, 0, -2));
  const Mat4 stretched = glm::scale(glm::rotate(moved, 0.7f, Vec3(0, 1, 0)), Vec3(1, 3, 0.5f));
  const Mat4 mirrored = glm::scale(moved, Vec3(-1, 1, 1));
  for (const Mat4& transform : {Mat4(1), moved, stretched, mirrored}) {
    MeshData expected;
    expected.Append(Slanted(), transform);
    PackedMesh placed;
    placed.Append(PackedMesh(Slanted()), transform, {0.5f, 1, 1, 1});

    EXPECT_EQ(placed.indices, expected.indices);
    for (int i = 0; i < 3; ++i) {
      const Vertex vertex = placed.vertices[i].Unpacked();
      EXPECT_EQ(vertex.position, expected.vertices[i].position);
      EXPECT_GT(glm::dot(vertex.normal, expected.vertices[i].normal), 0.9999f);
      EXPECT_NEAR(vertex.color.r, 0.1f, 1.f / 255);
      EXPECT_NEAR(vertex.color.b, 1, 1e-6f);
    }
  }
}

}  // namespace
}  // namespace engine
