/*
 * Lays out a text and paints it letter by letter from the font's distance atlas. The layout is
 * kept between frames: Draw redoes it when the rectangle differs from the one in `laidOutIn`, and
 * SetText clears that as well as the measured width. FitSize borrows the same layout object for
 * measuring, so it must clear `laidOutIn` too.
 */
#include "engine/ui/label.h"

#include <fmt/format.h>

#include "engine/render/painter.h"
#include "engine/scene/type.h"
#include "engine/ui/font.h"

namespace engine {

void Label::Describe(Type<Label>& type) {
  type.Shorthand("label")
      .Field("text", &Label::Text, &Label::SetText)
      .Field("size", &Label::size)
      .Field("align", &Label::align)
      .Field("wrap", &Label::wrap)
      .Field("shrink", &Label::shrink)
      .Field("plain", &Label::plain)
      .Field("fit", &Label::fit)
      .Field("color", &Label::color)
      .Field("gradient", &Label::gradient)
      .Field("outline", &Label::outline)
      .Field("outlineColor", &Label::outlineColor)
      .Field("shadow", &Label::shadow);
}

void Label::SetText(std::string_view value) {
  if (text == value) return;
  text = value;
  laidOutIn.reset();
  naturalWidth.reset();
}

void Label::SetPlainText(std::string_view value) {
  plain = true;
  // Emptied first because SetText ignores an equal text, and the same text may have been laid out
  // with its tags read.
  SetText("");
  SetText(value);
}

void Label::SetNumber(int value) { SetText(fmt::format_int(value).c_str()); }

TextFormat Label::Format() const {
  return {.size = size, .alignment = AnchorFractions(align).Center(), .wrap = wrap, .shrink = shrink, .rich = !plain};
}

// The natural width is measured once per text, on one line and unshrunk, with the outline added on
// both sides. A text of 100 with an outline of 3 needs 106, and a room of 80 limits that to 80. A
// room of 0 sets no limit.
Vec2 Label::FitSize(Vec2 room) {
  if (!fit) return room;
  if (!naturalWidth) {
    layout.Set(text, {.size = size, .shrink = false, .rich = !plain}, {}, Font::Shared());
    // Measuring has replaced the letters, so the next Draw has to lay them out again.
    laidOutIn.reset();
    naturalWidth = layout.Extent().x + 2 * Rim().x;
  }
  return {room.x > 0 ? std::min(room.x, *naturalWidth) : *naturalWidth, room.y};
}

void Label::Draw(Painter& painter) {
  if (text.empty() || color.a <= 0) return;
  const Rect area = Placed().area.Grown(-Rim());
  if (laidOutIn != area) layout.Set(text, Format(), area, Font::Shared());
  laidOutIn = area;

  // Outline and shadow shrink along with the text: at font size 14 instead of 28, an outline of 4
  // is drawn as 2.
  const float shrunk = layout.FontSize() / size;
  // The shadow goes first so that the faces cover it. It is swollen by the outline to match the
  // outlined letters.
  if (shadow > 0) DrawPass(painter, {.offset = {0, -shadow * shrunk}, .swell = outline * shrunk});
  DrawPass(painter, {.isFace = true, .rimSwell = outline * shrunk});
}

void Label::DrawPass(Painter& painter, const Pass& pass) const {
  Font& font = Font::Shared();
  for (const TextLayout::Letter& letter : layout.Letters()) {
    if (letter.character <= ' ') continue;
    const Font::Shape& shape = font.ShapeOf(letter.character);
    if (shape.area.IsEmpty()) continue;

    const float letterSize = layout.FontSize() * letter.scale;
    const Color face = letter.color ? letter.color->WithAlpha(letter.color->a * color.a) : color;
    const Color rim = outlineColor.WithAlpha(outlineColor.a * face.a);
    // Turns units into atlas texels. At a letter size of 36 this is 72 / 36 = 2, so an outline of
    // 3 units reaches 6 texels.
    const float texelsPerUnit = Font::kTexelsPerSize / letterSize;
    const GlyphStyle style{.top = pass.isFace ? face : rim,
                           .bottom = pass.isFace ? face * gradient : rim,
                           .swell = pass.swell * texelsPerUnit,
                           .rim = pass.rimSwell > 0 ? rim : Color{0, 0, 0, 0},
                           .rimSwell = pass.rimSwell * texelsPerUnit};

    // The atlas leaves room for the thickest outline; what this pass cannot reach is not painted.
    const float pixel = Font::kTexelsPerSize / (letterSize * Placed().canvasScale);
    const float spare = std::max(0.f, DistanceAtlas::kSpread - std::max(style.swell, style.rimSwell) - pixel);
    // The area is in fractions of the font size and the texels are not, hence the division. Both
    // must shrink by the same amount, or the picture would be scaled.
    const Rect area = shape.area.Grown(Vec2(-spare / Font::kTexelsPerSize));
    painter.Glyph(Rect{area.min * letterSize, area.max * letterSize}.Moved(letter.pen + pass.offset), font.Atlas(),
                  shape.texels.Grown(Vec2(-spare)), style);
  }
}

}  // namespace engine
