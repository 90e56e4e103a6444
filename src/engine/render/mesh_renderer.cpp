/*
 * Ties a model to its scene object: SetModel stores the model and fetches the shared mesh for it
 * in one step, so the two change together, and AddMeshes offers that mesh with the object's
 * current world matrix.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/mesh.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"

namespace engine {

void MeshRenderer::Describe(Type<MeshRenderer>& type) {
  type.Shorthand("model")
      .Field("model", &MeshRenderer::GetModel, &MeshRenderer::SetModel)
      .Field("material", &MeshRenderer::material)
      .Field("color", &MeshRenderer::tint);
}

void MeshRenderer::SetModel(Asset<Model> value) {
  model = std::move(value);
  mesh = model ? Mesh::Shared({{model}}) : nullptr;
}

void MeshRenderer::SetMesh(const PackedMesh& triangles) { SetModel(AsModel(triangles)); }

Bounds MeshRenderer::WorldBounds() const {
  return model ? model->bounds.Transformed(Object().WorldMatrix()) : Bounds();
}

void MeshRenderer::UploadSoonBelow(SceneObject& object) {
  for (const Ref<MeshRenderer>& renderer : object.GetAllInChildren<MeshRenderer>(Include::Inactive)) {
    Mesh::UploadSoon(renderer->mesh);
  }
}

void MeshRenderer::AddMeshes(std::vector<PlacedMesh>& meshes) const {
  // The entry only borrows mesh and material, so it must not outlast this renderer's hold on them.
  if (mesh) meshes.push_back({mesh.get(), &Material::OrPlain(material.Pointer()), Object().WorldMatrix(), tint});
}

}  // namespace engine
