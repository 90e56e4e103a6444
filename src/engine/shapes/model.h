#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/content/asset.h"
#include "engine/content/node.h"
#include "engine/shapes/squeezed_mesh.h"

namespace engine {

/// A mesh built from the parts written in content/models; docs/content/models.md describes them.
struct Model {
  /// The longest that a face may be along z, so that it follows the bend of the road.
  static constexpr float kLongestFace = 2.5f;

  /// For `Asset<Model>`: a name, or parts written in place.
  static std::shared_ptr<Model> Load(const Node& node);
  /// Builds the model that `name` stands for, as in "island/props/palm".
  static Model Named(const Node& name);
  /// Builds parts that are written in place.
  static Model FromParts(const Node& parts);
  /// Every model of the content.
  static std::vector<std::string> Names();

  SqueezedMesh mesh;
  Bounds bounds;
  /// A plainer model that stands in for this one from `farFrom` on, where the detail no longer shows. May be empty.
  Asset<Model> far;
  float farFrom = 0;
};

/// The triangles of models, each unsqueezed once however often it is asked for: for merging many parts of few models.
class UnsqueezedModels {
 public:
  const PackedMesh& Of(const Model& model);

 private:
  std::unordered_map<const Model*, PackedMesh> meshes;
};

}  // namespace engine
