/*
 * Draws a closed outline into the atlas as signed distances, row by row. Measure finds the squared
 * distance to the nearest edge and the winding number of each texel, from which WriteDistanceField
 * makes one byte.
 */
#include "engine/ui/distance_field.h"

#include <vector>

namespace engine {
namespace {

constexpr float kSpread = DistanceAtlas::kSpread;

float SquaredDistance(Vec2 point, const Edge& edge) {
  const Vec2 along = edge.to - edge.from;
  // The lower bound keeps an edge of no length from dividing by zero; it is then measured as a
  // point.
  const float t = Clamp01(glm::dot(point - edge.from, along) / std::max(glm::dot(along, along), 1e-9f));
  const Vec2 apart = edge.from + along * t - point;
  return glm::dot(apart, apart);
}

/// Measures one row of texels against an edge, and counts the edge for those that it passes on their right.
void Measure(const Edge& edge, float y, std::span<float> nearest, std::span<int> winding) {
  const Vec2 low = glm::min(edge.from, edge.to);
  const Vec2 high = glm::max(edge.from, edge.to);
  if (y < low.y - kSpread || y > high.y + kSpread) return;

  const auto column = [&](float x) {
    // Counts the texels of the row whose centres lie at or left of x: 2.7 gives 3, for the centres
    // 0.5, 1.5 and 2.5.
    return static_cast<std::size_t>(std::clamp(x + 0.5f, 0.f, static_cast<float>(nearest.size())));
  };
  for (std::size_t x = column(low.x - kSpread); x < column(high.x + kSpread); ++x) {
    nearest[x] = std::min(nearest[x], SquaredDistance({static_cast<float>(x) + 0.5f, y}, edge));
  }
  // The lower end belongs to the edge and the upper does not, so a corner between two rising edges
  // counts once. Level edges leave here too, before the division by their height.
  if (y < low.y || y >= high.y) return;
  const float crossing = Lerp(edge.from.x, edge.to.x, (y - edge.from.y) / (edge.to.y - edge.from.y));
  for (int& turns : winding.first(column(crossing))) turns += edge.to.y > edge.from.y ? 1 : -1;
}

}  // namespace

void WriteDistanceField(std::span<const Edge> edges, glm::ivec2 corner, glm::ivec2 size, DistanceAtlas& atlas) {
  const auto width = static_cast<std::size_t>(size.x);
  std::vector<float> nearest;
  std::vector<int> winding;
  for (int y = 0; y < size.y; ++y) {
    // Starting at the squared spread caps the distance, which keeps the byte below within 0 to
    // 255.
    nearest.assign(width, kSpread * kSpread);
    winding.assign(width, 0);
    for (const Edge& edge : edges) Measure(edge, static_cast<float>(y) + 0.5f, nearest, winding);

    const std::size_t rowStart =
        static_cast<std::size_t>(corner.y + y) * DistanceAtlas::kSide + static_cast<std::size_t>(corner.x);
    for (std::size_t x = 0; x < width; ++x) {
      const float depth = std::sqrt(nearest[x]) * (winding[x] != 0 ? 1.f : -1.f);
      // Inside is positive: the outline itself becomes 128, the full spread inside 255 and outside
      // 0.
      atlas.texels[rowStart + x] = static_cast<std::uint8_t>(std::lround((depth / kSpread + 1) * 127.5f));
    }
  }
  ++atlas.revision;
}

}  // namespace engine
