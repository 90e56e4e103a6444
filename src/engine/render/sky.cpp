#include "engine/render/sky.h"

#include <filesystem>
#include <map>
#include <stdexcept>
#include <vector>

#include "engine/base/text.h"
#include "engine/content/content.h"
#include "engine/render/mesh.h"
#include "engine/shapes/model.h"

namespace engine {
namespace {

Color Sky::*ColorNamed(std::string_view name) {
  if (name == "_Color1") return &Sky::top;
  if (name == "_Color2") return &Sky::horizon;
  if (name == "_Color3") return &Sky::bottom;
  throw std::invalid_argument(UnknownName("sky colour", name, {"_Color1", "_Color2", "_Color3"}));
}

/// The backdrop is always seen from its origin, so one ordering does the work of a depth test.
std::shared_ptr<Mesh> NearToFar(PackedMesh source) {
  std::vector<std::pair<float, int>> triangles;
  for (int first = 0; first < std::ssize(source.indices); first += 3) {
    Vec3 sum(0);
    for (int i = first; i < first + 3; ++i) sum += source.vertices[source.indices[i]].position;
    triangles.emplace_back(glm::length(sum), first);
  }
  std::ranges::sort(triangles);

  PackedMesh sorted;
  sorted.vertices = std::move(source.vertices);
  sorted.indices.reserve(source.indices.size());
  for (const auto& [distance, first] : triangles) {
    sorted.indices.insert(sorted.indices.end(), &source.indices[first], &source.indices[first + 3]);
  }
  return std::make_shared<Mesh>(std::vector<Mesh::Part>{{AsModel(std::move(sorted))}}, Mesh::Order::AsGiven);
}

/// Skies that show the same backdrop share its ordering. The backdrop is read for the ordering alone, so that only the
/// ordered copy stays in memory.
std::shared_ptr<Mesh> SortedBackdrop(const Node& model) {
  if (!model.IsScalar()) return NearToFar(std::move(Model::Load(model)->mesh));
  static std::map<std::filesystem::path, std::weak_ptr<Mesh>> byEntry;
  std::weak_ptr<Mesh>& known = byEntry[Content::Root() / model.Text()];
  if (std::shared_ptr<Mesh> sorted = known.lock()) return sorted;
  std::shared_ptr<Mesh> sorted = NearToFar(std::move(Model::Load(model)->mesh));
  known = sorted;
  return sorted;
}

Lighting ReadLighting(const Node& node) {
  node.AllowKeys({"direction", "key", "fill", "bounce", "rim"});
  const Lighting usual;
  return {node.Get("direction", usual.direction), node.Get("key", usual.key), node.Get("fill", usual.fill),
          node.Get("bounce", usual.bounce), node.Get("rim", usual.rim)};
}

}  // namespace

Sky::Sky(const Node& entry) {
  entry.AllowKeys({"top", "horizon", "bottom", "backdrop", "haze", "light"});
  top = entry.Require("top").As<Color>();
  horizon = entry.Require("horizon").As<Color>();
  bottom = entry.Get("bottom", horizon);
  haze = entry.Get("haze", haze);
  lighting = ReadLighting(entry["light"]);
  // Uploaded while the game loads, not when the sky first shows in the middle of a run.
  if (const Node model = entry["backdrop"]) Mesh::UploadSoon(backdrop = SortedBackdrop(model));
}

Color Sky::GetColor(std::string_view name) const { return this->*ColorNamed(name); }

void Sky::SetColor(std::string_view name, Color color) { this->*ColorNamed(name) = color; }

}  // namespace engine
