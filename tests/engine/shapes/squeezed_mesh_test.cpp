#include "engine/shapes/squeezed_mesh.h"

#include <gtest/gtest.h>

#include <cstring>

namespace engine {
namespace {

/// A strip of squares in a few colours, with corners enough to be squeezed when `squares` is large.
PackedMesh Strip(int squares) {
  MeshData mesh;
  for (int i = 0; i <= squares; ++i) {
    for (const float x : {0.f, 1.f}) {
      mesh.vertices.push_back({.position = {x, 0.01f * i, static_cast<float>(i)},
                               .normal = glm::normalize(Vec3(x, 1, 0.1f * (i % 7))),
                               .color = i % 3 == 0 ? kWhite : Color{1, 0.5f, 0, 1}});
    }
  }
  for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(squares); ++i) {
    mesh.AddTriangle(2 * i, 2 * i + 2, 2 * i + 1);
    mesh.AddTriangle(2 * i + 1, 2 * i + 2, 2 * i + 3);
  }
  return PackedMesh(mesh);
}

bool Same(const PackedMesh& a, const PackedMesh& b) {
  return a.indices == b.indices && a.vertices.size() == b.vertices.size() &&
         std::memcmp(a.vertices.data(), b.vertices.data(), a.vertices.size() * sizeof(PackedVertex)) == 0;
}

TEST(SqueezedMeshTest, GivesBackTheSameTrianglesInLessRoom) {
  for (const int squares : {0, 1, 5, 200, 5000}) {
    const PackedMesh mesh = Strip(squares);
    const SqueezedMesh squeezed(mesh);
    EXPECT_TRUE(Same(squeezed.Unsqueezed(), mesh)) << squares;
    EXPECT_EQ(squeezed.VertexCount(), mesh.vertices.size());
    EXPECT_EQ(squeezed.TriangleCount(), mesh.TriangleCount());
    const std::size_t raw = mesh.vertices.size() * sizeof(PackedVertex) + mesh.indices.size() * sizeof(std::uint32_t);
    // A small mesh is kept as it is; a large one in under half the room.
    if (squares < 200) {
      EXPECT_EQ(squeezed.Bytes(), raw) << squares;
    } else {
      EXPECT_LT(squeezed.Bytes(), raw / 2) << squares;
    }
  }
}

}  // namespace
}  // namespace engine
