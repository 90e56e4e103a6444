#pragma once

#include <string>
#include <string_view>

#include "engine/ui/anchor.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/ui_element.h"

namespace engine {

/// Shows a text, which shrinks as far as it must to stay in its rectangle.
class Label final : public UiElement {
 public:
  static void Describe(Type<Label>& type);

  const std::string& Text() const { return text; }
  void SetText(std::string_view value);
  /// For text from outside the game: tags in it, now and later, are shown as they are written.
  void SetPlainText(std::string_view value);
  void SetNumber(int value);
  Color GetColor() const { return color; }
  /// Its alpha fades the outline too.
  void SetColor(Color value) { color = value; }

  Vec2 FitSize(Vec2 room) override;
  void Draw(Painter& painter) override;

 private:
  /// One pass over the letters: the shadow, the outline or the faces.
  struct Pass {
    Vec2 offset{0};
    float swell = 0;
    bool isFace = false;
    float rimSwell = 0;
  };

  TextFormat Format() const;
  Vec2 Rim() const { return {outline, 0}; }
  void DrawPass(Painter& painter, const Pass& pass) const;

  std::string text;
  float size = 28;
  Anchor align = Anchor::Center;
  bool wrap = false;
  bool shrink = true;
  /// Shows tags as they are written.
  bool plain = false;
  /// Makes the rectangle as wide as the text, up to the width written in it, if any.
  bool fit = false;

  Color color;
  /// Tints the letters toward their foot.
  Color gradient;
  float outline = 0;
  Color outlineColor = kBlack;
  float shadow = 0;

  TextLayout layout;
  std::optional<Rect> laidOutIn;
  std::optional<float> naturalWidth;
};

}  // namespace engine
