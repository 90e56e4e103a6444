/*
 * Gathers parts into shared meshes once, when the component is created. TakeOver() walks down the
 * children and sorts their models into groups by material; OnCreated() turns each group into a
 * mesh, which AddMeshes() places with the object's current matrix.
 */
#include "engine/render/mesh_merger.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"

namespace engine {

void MeshMerger::Describe(Type<MeshMerger>& type) {
  type.Field("material", &MeshMerger::material).State("willMerge", &MeshMerger::willMerge);
}

void MeshMerger::AddMeshes(std::vector<PlacedMesh>& meshes) const {
  for (const Merged& each : merged) {
    meshes.push_back({each.mesh.get(), &Material::OrPlain(each.material.Pointer()), Object().WorldMatrix(), kWhite});
  }
}

void MeshMerger::OnCreated() {
  std::vector<Group> groups;
  // Transforms are kept relative to this object, so copies of a prefab have equal parts and find
  // the same mesh wherever they stand.
  TakeOver(Object(), Mat4(1), groups);
  for (Group& group : groups) merged.push_back({group.material, Mesh::Shared(std::move(group.parts))});
}

void MeshMerger::TakeOver(const SceneObject& parent, const Mat4& parentTransform, std::vector<Group>& groups) {
  for (const Ref<SceneObject>& child : parent.Children()) {
    const Ref<MeshRenderer> renderer = child->Get<MeshRenderer>();
    // A child that fails is skipped with everything below it.
    if (!child->IsActive() || child->Components().size() > (renderer ? 1 : 0)) continue;

    const Mat4 transform =
        parentTransform * Compose(child->LocalPosition(), child->LocalRotation(), child->LocalScale());
    TakeOver(*child, transform, groups);
    if (!renderer || !renderer->GetModel()) continue;

    if (!renderer->GetMaterial()) renderer->SetMaterial(material);
    // Merged parts must not draw themselves as well.
    renderer->SetEnabled(!willMerge);
    if (!willMerge) continue;
    auto group = std::ranges::find(groups, renderer->GetMaterial(), &Group::material);
    if (group == groups.end()) group = groups.insert(group, {renderer->GetMaterial()});
    group->parts.push_back({renderer->GetModel(), transform, renderer->Tint()});
  }
}

}  // namespace engine
