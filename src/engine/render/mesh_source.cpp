/*
 * Keeps the list of enabled mesh sources, which components join and leave as they are switched,
 * and walks it to gather meshes.
 */
#include "engine/render/mesh_source.h"

#include "engine/scene/active_list.h"

namespace engine {
namespace {

ActiveList<MeshSource> sources;

}  // namespace

void MeshSource::AddAll(std::vector<PlacedMesh>& meshes) {
  sources.ForEach([&](const MeshSource& source) { source.AddMeshes(meshes); });
}

void MeshSource::OnEnabled() { sources.Add(*this); }

void MeshSource::OnDisabled() { sources.Remove(*this); }

}  // namespace engine
