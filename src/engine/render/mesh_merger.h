#pragma once

#include "engine/content/asset.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_source.h"

namespace engine {

/// Draws the still parts below its object as one mesh for each material, shared by all copies of the prefab. A part is
/// still when it is active and neither it nor anything between it and the merger has a component but a MeshRenderer.
class MeshMerger final : public MeshSource {
 public:
  static void Describe(Type<MeshMerger>& type);

  /// The switch for all mergers that are created from now on.
  static inline bool willMerge = true;

  void AddMeshes(std::vector<PlacedMesh>& meshes) const override;

 private:
  struct Group {
    Asset<Material> material;
    std::vector<Mesh::Part> parts;
  };
  struct Merged {
    Asset<Material> material;
    std::shared_ptr<Mesh> mesh;
  };

  void OnCreated() override;
  void TakeOver(const SceneObject& parent, const Mat4& parentTransform, std::vector<Group>& groups);

  /// For the parts that name none.
  Asset<Material> material;
  std::vector<Merged> merged;
};

}  // namespace engine
