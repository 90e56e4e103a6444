#pragma once

#include <string_view>
#include <vector>

#include "engine/content/node.h"
#include "engine/shapes/mesh_data.h"
#include "engine/shapes/part_style.h"

/// The steps that turn a part's keys into triangles.
namespace engine::shapes {

/// A solid of the kit: its key, the options that belong to it, and how it is read.
struct SolidKind {
  std::string_view key;
  std::vector<std::string_view> options;
  MeshData (*build)(const Node& value, const Node& part, int sides);
  /// How much of a part's detail makes one side around.
  int detailPerSide = 1;
};
const std::vector<SolidKind>& SolidKinds();

/// Applies the part's keys from "trim" to "jitter", its gradient and its stripes.
void Reshape(MeshData& mesh, const Node& part, const PartStyle& style);
/// One transform for each copy that its keys from "axis" to "scatter" ask for.
std::vector<Mat4> Placements(const MeshData& mesh, const Node& part, const PartStyle& style);

}  // namespace engine::shapes
