#pragma once

#include <cstdint>
#include <vector>

namespace engine {

/// Shapes stored as the distance to their edge, which keeps them sharp at any size. A texel of 255 lies `kSpread`
/// texels inside its shape, one of 0 as far outside.
struct DistanceAtlas {
  static constexpr int kSide = 1024;
  static constexpr int kSpread = 13;

  std::vector<std::uint8_t> texels;
  /// Grows with every change.
  int revision = 0;
};

}  // namespace engine
