#pragma once

#include <memory>
#include <unordered_map>

#include "engine/base/plane.h"
#include "engine/content/node.h"
#include "engine/render/distance_atlas.h"

namespace engine {

/// The typeface of all labels. Lengths are fractions of the font size.
class Font {
 public:
  static constexpr float kTexelsPerSize = 72;

  /// Where a character's picture lies around the pen, and where in the atlas; both empty for a blank.
  struct Shape {
    Rect area;
    Rect texels;
  };

  /// The font that ui/style.yaml names.
  static Font& Shared();
  /// Draws the common characters of the shared font on another thread; Shared waits for them.
  static void ShapeAhead();

  explicit Font(const Node& style);
  ~Font();

  float Advance(char32_t character);
  float CapitalHeight() const { return capitalHeight; }

  /// Only drawing needs shapes, so the atlas stays empty until the first one is asked for.
  const Shape& ShapeOf(char32_t character);
  const DistanceAtlas& Atlas() const { return atlas; }

 private:
  class Face;

  void AddCommonShapes();
  const Shape& AddShape(char32_t character);

  std::unique_ptr<Face> face;
  float capitalHeight = 0;
  std::unordered_map<char32_t, float> advances;
  std::unordered_map<char32_t, Shape> shapes;
  DistanceAtlas atlas;
  /// The atlas fills up shelf by shelf.
  glm::ivec2 nextCorner{0};
  int shelfHeight = 0;
};

}  // namespace engine
