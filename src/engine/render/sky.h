#pragma once

#include <memory>
#include <string_view>

#include "engine/render/lighting.h"

namespace engine {

class Mesh;
class Node;

/// A gradient of three colours, what stands and shines in front of it, and the light that it sheds on the world.
class Sky {
 public:
  static constexpr const char* kFolder = "skies";

  Sky() = default;
  explicit Sky(const Node& entry);

  /// "_Color1" is the top, "_Color2" the horizon and "_Color3" the bottom. Any other name throws.
  Color GetColor(std::string_view name) const;
  void SetColor(std::string_view name, Color color);

  Color top{0.25f, 0.62f, 0.92f};
  Color horizon{0.86f, 0.93f, 0.98f};
  Color bottom{0.62f, 0.72f, 0.82f};
  /// The skyline, sun, moon and stars, their triangles ordered from near to far. May be null.
  std::shared_ptr<Mesh> backdrop;
  /// How far the backdrop fades into the gradient.
  float haze = 0.3f;
  Lighting lighting;
};

}  // namespace engine
