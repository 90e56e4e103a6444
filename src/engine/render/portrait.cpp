/*
 * Reads a portrait from a content entry and supplies the view and meshes needed to draw it. The
 * constructor collects pieces from a model, a prefab or both, and then fetches a mesh for each.
 * MakeView and Meshes work from those pieces, and the camera is fitted around them unless the
 * entry places the eye.
 */
#include "engine/render/portrait.h"

#include "engine/content/scene_loader.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

constexpr float kFieldOfView = 24;
/// Pitch and yaw: from the front, a little from above and from the side.
constexpr Vec2 kUsualView{14, 208};
constexpr float kFogStart = 12;
constexpr float kFogEnd = 50;

}  // namespace

Portrait::Portrait(const Node& entry) {
  entry.AllowKeys({"model", "prefab", "view", "roll", "zoom", "aspect", "eye", "fieldOfView", "sky"});
  if (const Node model = entry["model"]) pieces.push_back({{Asset<Model>::FromNode(model)}});
  if (const Node prefab = entry["prefab"]) AddPrefab(prefab);
  if (pieces.empty()) entry.Fail("a picture needs a \"model\", or a \"prefab\" that shows one");
  for (Piece& piece : pieces) piece.mesh = Mesh::Shared({{piece.part.model}});

  rotation = FromEuler({entry.Get("view", kUsualView), entry.Get("roll", 0.f)});
  zoom = entry.Get("zoom", zoom);
  aspect = entry.Get("aspect", aspect);
  lens.fieldOfView = entry.Get("fieldOfView", kFieldOfView);
  // MakeView divides by the zoom, so zero has to be refused here.
  if (std::min({zoom, aspect, lens.fieldOfView}) <= 0) entry.Fail("zoom, aspect and fieldOfView must be above zero");
  if (const Node place = entry["eye"]) eye = place.As<Vec3>();
  if (const Node name = entry["sky"]) sky = Asset<Sky>::FromNode(name);
}

// The built object lives only for this call, so each piece takes its own model, matrix, tint and
// material from it. Disabled renderers and those without a model add nothing, which can leave the
// constructor with no pieces to show.
void Portrait::AddPrefab(const Node& name) {
  const std::unique_ptr<SceneObject> holder = SceneLoader::BuildObject(name);
  for (const Ref<MeshRenderer>& renderer : holder->Child(0)->GetAllInChildren<MeshRenderer>()) {
    if (!renderer->IsEnabled() || !renderer->GetModel()) continue;
    pieces.push_back(
        {{renderer->GetModel(), renderer->Object().WorldMatrix(), renderer->Tint()}, renderer->GetMaterial()});
  }
}

View Portrait::MakeView() const {
  // Fitting visits every vertex, so the result is kept for later calls.
  if (!eye) eye = FittingEye(Points(), rotation, lens, aspect);
  // The eye was fitted with the unzoomed lens, so zoom enlarges the picture: a field of 24 at zoom
  // 2 becomes 12.
  View view(*eye, rotation, {lens.fieldOfView / zoom}, aspect);
  if (sky) {
    view.lighting = sky->lighting;
    view.fog = {sky->horizon, kFogStart, kFogEnd};
  }
  return view;
}

std::vector<PlacedMesh> Portrait::Meshes() const {
  std::vector<PlacedMesh> meshes;
  for (const Piece& piece : pieces) {
    meshes.push_back(
        {piece.mesh.get(), &Material::OrPlain(piece.material.Pointer()), piece.part.transform, piece.part.tint});
  }
  return meshes;
}

std::vector<Vec3> Portrait::Points() const {
  std::vector<Vec3> points;
  for (const Piece& piece : pieces) {
    const PackedMesh mesh = piece.part.model->mesh.Unsqueezed();
    for (const PackedVertex& vertex : mesh.vertices) {
      // The 1 lets the matrix move the point as well as turn and scale it.
      points.emplace_back(piece.part.transform * Vec4(vertex.position, 1));
    }
  }
  return points;
}

}  // namespace engine
