#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

class Mesh;
struct Material;

/// A mesh at its place in the world, for the length of one frame.
struct PlacedMesh {
  Mesh* mesh;
  const Material* material;
  Mat4 transform;
  Color tint;
};

/// Base of the components that show meshes. While one is enabled, the renderer asks it once for each drawn frame.
class MeshSource : public Component {
 public:
  /// Appends the meshes of all enabled sources.
  static void AddAll(std::vector<PlacedMesh>& meshes);

  virtual void AddMeshes(std::vector<PlacedMesh>& meshes) const = 0;

 private:
  void OnEnabled() final;
  void OnDisabled() final;
};

}  // namespace engine
