#pragma once

#include <vector>

#include "core/prelude.h"

namespace dravik::MeshDebugger {

enum class DisplayMode { ShowAll, ShowClosest };

struct VertexInfo {
  static void Describe(Type<VertexInfo>& type);

  /// In the space of the mesh.
  Vec3 Vertex{0};
  int Index = 0;
  Vec2 UV{0};
  engine::Color Color{0, 0, 0, 0};
};

/// A developer's tool: lists the vertices of a mesh, and finds the one nearest to a point.
class MeshDebugger final : public Component {
 public:
  static void Describe(Type<MeshDebugger>& type);

  /// Without a target, takes the model shown on the same object.
  void Initialize();
  /// All zero when there is nothing to search.
  VertexInfo ClosestVertToPoint(Vec3 worldPoint);
  void Reset();

  const std::vector<VertexInfo>& Vertices();
  bool IsValid() const { return _target && !_vertices.empty(); }

  dravik::MeshDebugger::DisplayMode DisplayMode() const { return _displayMode; }
  float CircleCapSize() const { return _circleCapSize; }
  bool ShowIndices() const { return _showIndices; }
  bool ShowUVs() const { return _showUVs; }
  bool ShowVertices() const { return _showVertices; }

 private:
  dravik::MeshDebugger::DisplayMode _displayMode = dravik::MeshDebugger::DisplayMode::ShowAll;
  float _circleCapSize = 0.01f;
  bool _updateEveryFrame = false;
  bool _showIndices = true;
  bool _showUVs = false;
  bool _showVertices = false;
  std::vector<VertexInfo> _vertices;
  Asset<Model> _target;
};

}  // namespace dravik::MeshDebugger
