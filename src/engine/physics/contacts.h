#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/physics/contact_table.h"
#include "engine/physics/volume.h"

namespace engine {

/// Finds the volumes that touch and reports the changes since the step before. It keeps its lists from step to step,
/// so a step allocates nothing.
class Contacts {
 public:
  void Step(const ContactTable& table);

 private:
  struct Placed {
    Volume* volume;
    Shape shape;
    Extent extent;
    std::uint32_t layerBit, layerMask;
  };

  struct Side {
    Ref<Volume> volume;
    std::uint64_t visit;

    bool IsStillThere() const { return volume && volume->IsActiveAndEnabled() && volume->Visit() == visit; }
  };

  /// Two volumes in contact, the one enabled earlier first.
  struct Pair {
    Side first, second;

    bool operator<(const Pair& other) const {
      return std::pair(first.visit, second.visit) < std::pair(other.first.visit, other.second.visit);
    }
  };

  void PlaceVolumes(const ContactTable& table);
  void FindPairs();
  static bool Touch(const Placed& a, const Placed& b);
  static void Report(const std::vector<Pair>& pairs, const std::vector<Pair>& except, bool entered);

  std::vector<Placed> placed;
  /// Where each placed volume begins along z, with its index.
  std::vector<std::pair<float, int>> sweep;
  std::vector<Pair> touching, touchedBefore;
};

}  // namespace engine
