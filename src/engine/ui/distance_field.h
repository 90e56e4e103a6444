#pragma once

#include <span>

#include "engine/base/math.h"
#include "engine/render/distance_atlas.h"

namespace engine {

struct Edge {
  Vec2 from;
  Vec2 to;
};

/// Writes the shape that `edges` enclose into the atlas's texels from `corner` on. Edges are in texels from the corner.
void WriteDistanceField(std::span<const Edge> edges, glm::ivec2 corner, glm::ivec2 size, DistanceAtlas& atlas);

}  // namespace engine
