#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

/// The picture on a billboard. All are white, and take the billboard's colour.
enum class Sprite { Glow, Disc, Ring, Star, Smoke, Square, Shadow };

enum class Facing {
  Camera,
  /// Lies flat, like a puddle.
  Up,
};

/// A small picture in the world that is not part of any model: a particle, a halo, a shadow.
struct Billboard {
  /// High enough for one that lies flat not to flicker on the ground.
  static constexpr float kAboveGround = 0.012f;

  Vec3 position{0};
  /// Width and height.
  float size = 1;
  /// Degrees about the picture's centre.
  float rotation = 0;
  /// When not zero, the picture is turned along this world vector and is longer by its length.
  Vec3 stretch{0};
  Color color{1, 1, 1, 1};
  Sprite sprite = Sprite::Glow;
  Facing facing = Facing::Camera;
  /// Adds its light to what lies behind it instead of covering it.
  bool additive = false;
};

/// Base of the components that show billboards. While one is enabled, the renderer asks it once for each drawn frame.
class BillboardSource : public Component {
 public:
  /// Appends the billboards of all enabled sources.
  static void AddAll(std::vector<Billboard>& billboards);

  /// Appends what is to be seen now, in world space.
  virtual void AddBillboards(std::vector<Billboard>& billboards) const = 0;

 protected:
  /// A subclass that overrides these calls them too.
  void OnEnabled() override;
  void OnDisabled() override;
};

}  // namespace engine
