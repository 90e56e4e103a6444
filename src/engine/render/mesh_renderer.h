#pragma once

#include "engine/content/asset.h"
#include "engine/render/material.h"
#include "engine/render/mesh_source.h"
#include "engine/shapes/model.h"

namespace engine {

/// Shows a model at its object.
class MeshRenderer final : public MeshSource {
 public:
  static void Describe(Type<MeshRenderer>& type);

  /// May be empty.
  Asset<Model> GetModel() const { return model; }
  void SetModel(Asset<Model> value);
  /// Shows triangles made at run time, for instance several meshes combined with PackedMesh::Append.
  void SetMesh(const PackedMesh& triangles);

  /// Empty stands for the plain material.
  Asset<Material> GetMaterial() const { return material; }
  void SetMaterial(Asset<Material> value) { material = std::move(value); }

  /// Multiplies the colours of this one renderer. With an alpha below 1 it shows through.
  Color Tint() const { return tint; }
  void SetTint(Color value) { tint = value; }

  /// Empty without a model.
  Bounds WorldBounds() const;

  void AddMeshes(std::vector<PlacedMesh>& meshes) const override;

  /// Has the renderer upload the models of all renderers below the object, active or not, before it next draws. The
  /// pools do this for what they hold while the game loads, so that it is not uploaded in a run.
  static void UploadSoonBelow(SceneObject& object);

 private:
  Asset<Model> model;
  Asset<Material> material;
  Color tint;
  std::shared_ptr<Mesh> mesh;
};

}  // namespace engine
