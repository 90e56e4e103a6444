#pragma once

#include "engine/base/math.h"

namespace engine {

/// The light of a place. The key turns with the camera's heading, so that whatever the camera faces is well lit.
struct Lighting {
  /// Toward the key light, for a camera that looks along +z.
  Vec3 direction{-0.38f, 0.7f, -0.6f};
  Color key{0.30f, 0.29f, 0.14f};
  /// From above, and from below.
  Color fill{0.76f, 0.76f, 0.91f};
  Color bounce{0.77f, 0.66f, 0.75f};
  Color rim{0.26f, 0.27f, 0.30f};
};

}  // namespace engine
