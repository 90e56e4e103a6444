#include "engine/shapes/mesh_data.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <limits>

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
  EXPECT_GT(glm::dot(vertex.normal, glm::normalize(Vec3(1, 2, -1))), 0.99999f);
  EXPECT_NEAR(vertex.color.g, 0.6f, 0.5f / 255);
  EXPECT_NEAR(vertex.glow, 0.25f, 0.5f / 255);
  EXPECT_EQ(vertex.uv, Vec2(1, 0));
}

TEST(PackedVertexTest, KeepsNormalsTrueInEveryDirection) {
  // The axes come back exactly; the other directions lie in each of the eight octants, or on the edges where the lower
  // half folds over.
  for (const Vec3& axis :
       {Vec3(1, 0, 0), Vec3(-1, 0, 0), Vec3(0, 1, 0), Vec3(0, -1, 0), Vec3(0, 0, 1), Vec3(0, 0, -1)}) {
    EXPECT_EQ(PackedVertex({.normal = axis}).Normal(), axis);
  }
  // Where there is no direction, up.
  constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  for (const Vec3& nothing : {Vec3(0), Vec3(kNan, 0, 0), Vec3(0, kInfinity, -kInfinity)}) {
    EXPECT_EQ(PackedVertex({.normal = nothing}).Normal(), Vec3(0, 1, 0));
  }
  for (const float x : {-0.9f, -0.3f, 0.f, 0.02f, 0.7f}) {
    for (const float y : {-0.8f, 0.f, 0.001f, 0.5f}) {
      for (const float z : {-1.f, -0.2f, 0.f, 0.6f}) {
        if (x == 0 && y == 0 && z == 0) continue;
        const Vec3 normal = glm::normalize(Vec3(x, y, z));
        const Vec3 kept = PackedVertex({.normal = 3.f * normal}).Normal();
        // Less than a hundredth of a degree off.
        EXPECT_LT(glm::length(glm::cross(kept, normal)), 1e-4f) << x << ", " << y << ", " << z;
        EXPECT_GT(glm::dot(kept, normal), 0) << x << ", " << y << ", " << z;
      }
    }
  }
}

TEST(PackedMeshTest, KeepsCornersThatAreAlikeOnce) {
  // A square of two triangles whose shared corners match, and a third triangle on one of those corners whose normal
  // differs, and a corner that differs only in colour from one that is shared.
  MeshData mesh;
  const auto corner = [&](Vec3 position, Vec3 normal, Color color) {
    mesh.vertices.push_back({.position = position, .normal = normal, .color = color});
  };
  const Vec3 up(0, 1, 0);
  for (const Vec3& position : {Vec3(0, 0, 0), Vec3(0, 0, 1), Vec3(1, 0, 1), Vec3(0, 0, 0), Vec3(1, 0, 1)}) {
    corner(position, up, kWhite);
  }
  corner(Vec3(1, 0, 0), up, kWhite);
  corner(Vec3(0, 0, 0), Vec3(0, 0, -1), kWhite);
  corner(Vec3(1, 0, 1), up, kBlack);
  mesh.AddTriangle(0, 1, 2);
  mesh.AddTriangle(3, 4, 5);
  mesh.AddTriangle(6, 7, 5);

  const PackedMesh packed(mesh);
  EXPECT_EQ(packed.vertices.size(), 6u);
  EXPECT_EQ(packed.indices, (std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3, 4, 5, 3}));
  EXPECT_EQ(packed.vertices[5].Unpacked().color, kBlack);
}

TEST(PackedMeshTest, PlacesPartsAsTheBuilderDoes) {
  const Vec3 normal = glm::normalize(Vec3(1, 2, -1));
  const Mat4 moved = glm::translate(Mat4(1), Vec3(3, 0, -2));
  // Normals follow the inverse of a stretch, and a mirrored triangle runs the other way round to face outward.
  const struct {
    Mat4 transform;
    Vec3 normal;
    std::vector<std::uint32_t> indices;
  } cases[] = {
      {Mat4(1), normal, {0, 1, 2}},
      {glm::rotate(moved, glm::radians(90.f), Vec3(0, 1, 0)), glm::normalize(Vec3(-1, 2, -1)), {0, 1, 2}},
      {glm::scale(moved, Vec3(1, 20, 0.5f)), glm::normalize(Vec3(1, 0.1f, -2)), {0, 1, 2}},
      {glm::scale(moved, Vec3(-1, 1, 1)), glm::normalize(Vec3(-1, 2, -1)), {0, 2, 1}},
  };
  for (const auto& [transform, turned, indices] : cases) {
    MeshData built;
    built.Append(Slanted(), transform);
    PackedMesh placed;
    placed.Append(PackedMesh(Slanted()), transform, {0.5f, 1, 1, 0.5f});

    EXPECT_EQ(built.indices, indices);
    EXPECT_EQ(placed.indices, indices);
    for (int i = 0; i < 3; ++i) {
      EXPECT_GT(glm::dot(built.vertices[i].normal, turned), 0.99999f);
      const Vertex vertex = placed.vertices[i].Unpacked();
      EXPECT_EQ(vertex.position, built.vertices[i].position);
      EXPECT_GT(glm::dot(vertex.normal, turned), 0.99999f);
      EXPECT_NEAR(vertex.color.r, 0.1f, 1.f / 255);
      EXPECT_NEAR(vertex.color.b, 1, 1e-6f);
      EXPECT_NEAR(vertex.color.a, 0.25f, 1.f / 255);
    }
  }
}

}  // namespace
}  // namespace engine
