#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "engine/render/lighting.h"

namespace engine {

class Mesh;
class Node;
class View;

/// The skyline, sun, moon and stars, their triangles ordered from near to far. A view sees only part of the way round,
/// so the triangles that lie within reach of each of a few headings are kept apart as well, in the same order.
struct Backdrop {
  static constexpr int kHeadings = 12;
  /// Degrees to either side of a heading.
  static constexpr float kReach = 75;

  struct Range {
    int firstIndex = 0;
    int indexCount = 0;
  };

  /// The part that the view may show.
  Range SeenFrom(const View& view) const;

  std::shared_ptr<Mesh> mesh;
  /// One for each heading, the first straight ahead and the others clockwise from above; the last holds everything.
  std::array<Range, kHeadings + 1> ranges;
};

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
  /// May be null.
  std::shared_ptr<const Backdrop> backdrop;
  /// How far the backdrop fades into the gradient.
  float haze = 0.3f;
  Lighting lighting;
};

}  // namespace engine
