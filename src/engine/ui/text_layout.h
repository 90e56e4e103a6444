#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/base/plane.h"

namespace engine {

class Font;

struct TextFormat {
  float size = 28;
  /// Where the text sits in its area, from (0, 0) at the bottom left to (1, 1) at the top right.
  Vec2 alignment{0.5f};
  bool wrap = false;
  /// Makes the text smaller until it fits its area.
  bool shrink = true;
  /// Obeys <size=N%> and <color=#RRGGBB[AA]> and their closing tags.
  bool rich = true;
};

/// A UTF-8 text set in lines. It keeps its storage from one text to the next.
class TextLayout {
 public:
  struct Letter {
    char32_t character = 0;
    /// From the tags around it.
    float scale = 1;
    std::optional<Color> color;
    /// For a font size of 1.
    float advance = 0;
    /// Its place on the baseline.
    Vec2 pen{0};
  };

  void Set(std::string_view text, const TextFormat& format, const Rect& area, Font& font);

  std::span<const Letter> Letters() const { return letters; }
  /// After shrinking.
  float FontSize() const { return fontSize; }
  /// The width of the longest line and the height of them all.
  Vec2 Extent() const { return extent; }

 private:
  struct Line {
    std::size_t first = 0;
    std::size_t end = 0;
    float width = 0;
    float scale = 0;
  };

  void Read(std::string_view text, bool rich, Font& font);
  bool TakeTag(std::string_view& text);
  void BreakLines(float width);
  void AddLine(std::size_t first, std::size_t end);
  void Place(const Rect& area, Vec2 alignment, float capitalHeight);

  std::vector<Letter> letters;
  std::vector<Line> lines;
  std::vector<float> openSizes;
  std::vector<Color> openColors;
  float fontSize = 0;
  Vec2 extent{0};
};

}  // namespace engine
