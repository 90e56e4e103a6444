/*
 * Keeps an unpacked copy of a model's vertices and searches it for the one nearest to a point.
 * Both queries call Initialize first, so the copy is made on demand, and Reset drops it together
 * with the target.
 */
#include "core/mesh_debugger.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/type.h"

namespace dravik::MeshDebugger {

void VertexInfo::Describe(Type<VertexInfo>& type) {
  type.State("Vertex", &VertexInfo::Vertex)
      .State("Index", &VertexInfo::Index)
      .State("UV", &VertexInfo::UV)
      .State("Color", &VertexInfo::Color);
}

void MeshDebugger::Describe(Type<MeshDebugger>& type) {
  type.Field("_displayMode", &MeshDebugger::_displayMode)
      .Field("_circleCapSize", &MeshDebugger::_circleCapSize)
      .Field("_updateEveryFrame", &MeshDebugger::_updateEveryFrame)
      .Field("_showIndices", &MeshDebugger::_showIndices)
      .Field("_showUVs", &MeshDebugger::_showUVs)
      .Field("_showVertices", &MeshDebugger::_showVertices)
      .Field("_target", &MeshDebugger::_target)
      .State("_vertices", &MeshDebugger::_vertices)
      .Property("IsValid", &MeshDebugger::IsValid)
      .Method("Initialize", &MeshDebugger::Initialize)
      .Method("ClosestVertToPoint", &MeshDebugger::ClosestVertToPoint)
      .Method("Reset", &MeshDebugger::Reset);
}

void MeshDebugger::Initialize() {
  // A target that is already set is kept, even if the renderer has come to show another model;
  // Reset makes room for a new one.
  if (const Ref<MeshRenderer> renderer = Get<MeshRenderer>(); renderer && !_target) _target = renderer->GetModel();
  if (!_target) return;

  // An equal count passes for an unchanged mesh. Vertices that merely moved are picked up only
  // with _updateEveryFrame, at the cost of unpacking the mesh on each call.
  if (_vertices.size() == _target->mesh.VertexCount() && !_updateEveryFrame) return;
  const PackedMesh source = _target->mesh.Unsqueezed();
  _vertices.clear();
  for (const PackedVertex& packed : source.vertices) {
    const Vertex vertex = packed.Unpacked();
    _vertices.push_back({vertex.position, static_cast<int>(_vertices.size()), vertex.uv, vertex.color});
  }
}

VertexInfo MeshDebugger::ClosestVertToPoint(Vec3 worldPoint) {
  Initialize();
  if (!IsValid()) return {};
  // The squared distance gives the same order without a root. The range must not be empty, which
  // IsValid has ensured, and on a tie the lowest index wins.
  return *std::ranges::min_element(_vertices, {}, [&](const VertexInfo& info) {
    const Vec3 apart = Object().ToWorld(info.Vertex) - worldPoint;
    return glm::dot(apart, apart);
  });
}

void MeshDebugger::Reset() {
  _vertices.clear();
  _target = {};
}

const std::vector<VertexInfo>& MeshDebugger::Vertices() {
  Initialize();
  return _vertices;
}

}  // namespace dravik::MeshDebugger
