#pragma once

#include <optional>
#include <vector>

#include "engine/content/asset.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_source.h"
#include "engine/render/sky.h"
#include "engine/render/view.h"

namespace engine {

/// A model or a prefab at rest, and the camera that takes its picture. None of the prefab's components ever runs.
class Portrait {
 public:
  explicit Portrait(const Node& entry);

  float Aspect() const { return aspect; }
  View MakeView() const;
  std::vector<PlacedMesh> Meshes() const;
  /// Null leaves the background clear.
  const Sky* Background() const { return sky.Pointer(); }

 private:
  struct Piece {
    Mesh::Part part;
    Asset<Material> material;
    std::shared_ptr<Mesh> mesh;
  };

  void AddPrefab(const Node& name);
  std::vector<Vec3> Points() const;

  std::vector<Piece> pieces;
  Asset<Sky> sky;
  float aspect = 1;
  float zoom = 1;
  Lens lens;
  Quat rotation = kNoRotation;
  /// As written, or fitted to the pieces when the first view is made, as reading their corners means unsqueezing them.
  mutable std::optional<Vec3> eye;
};

}  // namespace engine
