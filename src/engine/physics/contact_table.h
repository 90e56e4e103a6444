#pragma once

#include <array>
#include <cstdint>

namespace engine {

class Node;

/// Which layers may touch which.
class ContactTable {
 public:
  /// Every layer touches every other.
  ContactTable() { masks.fill(~0u); }
  /// From the "layers" and "contacts" of a project file. A pair needs naming on one side only.
  explicit ContactTable(const Node& project);

  static std::uint32_t Bit(int layer) { return 1u << Index(layer); }
  /// The bits of the layers that `layer` may touch.
  std::uint32_t Mask(int layer) const { return masks[Index(layer)]; }

 private:
  static constexpr unsigned kLayerCount = 32;

  static unsigned Index(int layer) { return static_cast<unsigned>(layer) % kLayerCount; }

  std::array<std::uint32_t, kLayerCount> masks{};
};

}  // namespace engine
