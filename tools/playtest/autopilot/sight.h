#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/physics/volume.h"

namespace playtest {

/// Something ahead that the hero can touch.
struct Thing {
  engine::Extent extent;
  engine::Vec3 velocity{0};
  /// What taking it is worth, in coins: 0 for a hazard, and less for a place that is merely risky.
  float worth = 0;

  bool IsHazard() const { return worth == 0; }
};

/// Watches the road. It tells how things move from where they were when it last looked.
class Sight {
 public:
  std::span<const Thing> Look(const engine::Volume& hero, float roadSpeed);

 private:
  struct Sighting {
    std::uint64_t visit;
    engine::Vec3 center;
  };

  std::vector<Thing> things;
  /// In the order of their visits.
  std::vector<Sighting> seen, seenBefore;
  double lastLook = 0;
};

}  // namespace playtest
