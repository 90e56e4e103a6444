#pragma once

#include "engine/base/math.h"

namespace engine {

/// The light of a place. The key turns with the camera's heading, so that whatever the camera faces is well lit.
struct Lighting {
  /// Toward the key light, for a camera that looks along +z.
  Vec3 direction{-0.5f, 0.75f, -0.45f};
  Color key{0.40f, 0.33f, 0.17f};
  /// From above, and from below.
  Color fill{0.66f, 0.71f, 0.86f};
  Color bounce{0.60f, 0.54f, 0.64f};
  Color rim{0.26f, 0.27f, 0.30f};
};

}  // namespace engine
