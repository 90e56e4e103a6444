/*
 * Checks that MeshDebugger finds vertices from a point in the world and works on a stored list
 * that follows the mesh after a Reset.
 */
#include "core/mesh_debugger.h"

#include "engine/render/mesh_renderer.h"
#include "support/scene_test.h"

namespace dravik::MeshDebugger {
namespace {

using MeshDebuggerTest = SceneTest;

TEST_F(MeshDebuggerTest, FindsTheNearestVertexInTheWorldAndKeepsItsList) {
  Types::Register<MeshDebugger, MeshRenderer>();
  Load(R"(
Bare: {components: {MeshDebugger: {}}}
Sheet: {model: {plane: [2, 2], color: "#FF0000"}, position: [10, 0, 0], rotation: [0, 180, 0], components: {MeshDebugger: {}}}
)");
  // Without a mesh the answer is a vertex with a fully transparent colour.
  EXPECT_EQ(At("Bare").Get<MeshDebugger>()->ClosestVertToPoint(kOne).Color.a, 0);
  EXPECT_FALSE(At("Bare").Get<MeshDebugger>()->IsValid());

  const Ref<MeshDebugger> debugger = At("Sheet").Get<MeshDebugger>();
  // Relative to the sheet the point is (2, 0, 2); undoing the half turn about y makes it (-2, 0,
  // -2), whose nearest corner is (-1, 0, -1).
  const VertexInfo nearest = debugger->ClosestVertToPoint({12, 0, 2});
  EXPECT_EQ(nearest.Vertex, Vec3(-1, 0, -1));
  EXPECT_EQ(nearest.Color, (Color{1, 0, 0, 1}));

  SqueezedMesh& triangles = At("Sheet").Get<MeshRenderer>()->GetModel()->mesh;
  PackedMesh moved = triangles.Unsqueezed();
  moved.vertices[nearest.Index].position.y = 5;
  triangles = SqueezedMesh(moved);
  // The renderer's mesh has changed, but the debugger still answers from its old list.
  EXPECT_EQ(debugger->Vertices()[nearest.Index].Vertex.y, 0);
  debugger->Reset();
  EXPECT_EQ(debugger->Vertices()[nearest.Index].Vertex.y, 5);
}

}  // namespace
}  // namespace dravik::MeshDebugger
