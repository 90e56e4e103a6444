/*
 * Draws a tinted box, a picture, or a picture over a box, into the rectangle that layout has
 * placed. Draw paints the box first, then the picture, whole or as nine pieces when a slice is
 * set. Box and picture both take their limits from ShownPart, so that one amount cuts them at the
 * same vertical line. Prefetch derives its pixel height as the drawing methods do, so both ask the
 * picture for the same size.
 */
#include "engine/ui/image.h"

#include <array>

#include "engine/render/painter.h"
#include "engine/scene/type.h"

namespace engine {
namespace {

constexpr float kShadowOpacity = 0.38f;

}  // namespace

Gradient Gradient::FromNode(const Node& node) {
  if (!node.IsList()) return {node.As<Color>(), node.As<Color>()};
  if (node.Items().size() != 2) node.Fail("expected one colour, or two: [top, bottom]");
  return {node.Items()[0].As<Color>(), node.Items()[1].As<Color>()};
}

void Image::Describe(Type<Image>& type) {
  type.Shorthand("image")
      .Field("color", &Image::color)
      .Field("amount", &Image::Amount, &Image::SetAmount)
      .Field("blocks", &Image::blocks)
      .Field("fill", &Image::fill)
      .Field("radius", &Image::radius)
      .Field("outline", &Image::outline)
      .Field("outlineColor", &Image::outlineColor)
      .Field("lip", &Image::lip)
      .Field("shine", &Image::shine)
      .Field("shadow", &Image::shadow)
      .Field("picture", &Image::picture)
      .Field("fit", &Image::fit)
      .Field("slice", &Image::slice)
      .Field("sliceHeight", &Image::sliceHeight);
}

// With an aspect of 2 and a height of 50, a fitted image becomes 100 wide, whatever width was
// passed in.
Vec2 Image::FitSize(Vec2 size) { return fit ? Vec2(picture ? size.y * picture->Aspect() : 0, size.y) : size; }

void Image::Prefetch() {
  if (color.a <= 0 || amount <= 0 || Placed().area.IsEmpty() || !picture) return;
  picture->Prefetch(PixelHeight(PictureHeight()));
}

void Image::Draw(Painter& painter) {
  if (color.a <= 0 || amount <= 0 || Placed().area.IsEmpty()) return;
  if (fill.top.a > 0 || fill.bottom.a > 0 || outline > 0) DrawBox(painter);
  if (!picture) return;
  if (slice == Vec4(0)) {
    DrawPicture(painter);
  } else {
    DrawSliced(painter);
  }
}

// Needs a picture, which the callers have checked. Without a slice this is the largest height that
// fits both ways: a room of 100 by 80 and an aspect of 2 give min(80, 50) = 50.
float Image::PictureHeight() const {
  const Vec2 room = Placed().area.Size();
  if (slice != Vec4(0)) return sliceHeight > 0 ? sliceHeight : room.y;
  return std::min(room.y, room.x / picture->Aspect());
}

Rect Image::ShownPart(const Rect& whole) const {
  Rect part = whole;
  // The cut is a share of the placed area, not of `whole`, so the nine pieces of a sliced picture
  // end at one common line.
  if (amount < 1) part.max.x = std::min(part.max.x, Placed().area.At(Vec2(amount)).x);
  return part;
}

void Image::DrawBox(Painter& painter) const {
  const BoxStyle style{.top = fill.top * color,
                       .bottom = fill.bottom * color,
                       .radius = radius,
                       .outline = outline,
                       .outlineColor = outlineColor * color,
                       .lip = lip,
                       .shine = shine,
                       .shadowDrop = shadow,
                       .shadowOpacity = shadow > 0 ? kShadowOpacity * color.a : 0};
  const Rect& area = Placed().area;
  // Grown far beyond the rectangle, so that the limit leaves room for the shadow around the box
  // and only the amount cuts it.
  painter.Box(area, style, ShownPart(area.Grown(area.Size() + shadow)));
}

void Image::DrawPicture(Painter& painter) const {
  const float height = PictureHeight();
  const Texture& texture = picture->TextureAt(PixelHeight(height));
  // The v coordinates run from 1 to 0 because y grows upward here, while v grows downward in the
  // texture.
  DrawPiece(painter, texture, Rect::Around(Vec2(0), {height * picture->Aspect(), height}), {{0, 1}, {1, 0}});
}

void Image::DrawSliced(Painter& painter) const {
  const Rect& area = Placed().area;
  const float height = PictureHeight();
  const Vec2 natural{height * picture->Aspect(), height};
  const Texture& texture = picture->TextureAt(PixelHeight(height));

  // The slice is ordered left, top, right, bottom, so the low corner takes left and bottom, and
  // the high corner right and top.
  const Vec2 low{slice[0], slice[3]};
  const Vec2 high{slice[2], slice[1]};
  // Corners keep their natural size and the middle takes the rest. A height of 40, an aspect of 1
  // and slices of 0.25 put the columns of a 100 wide area at 0, 10, 90 and 100.
  const std::array<Vec2, 4> points{area.min, area.min + low * natural, area.max - high * natural, area.max};
  const std::array<Vec2, 4> uvs{Vec2(0, 1), Vec2(low.x, 1 - low.y), Vec2(1 - high.x, high.y), Vec2(1, 0)};
  for (std::size_t row = 0; row < 3; ++row) {
    for (std::size_t column = 0; column < 3; ++column) {
      const auto cell = [&](const std::array<Vec2, 4>& grid) {
        return Rect{{grid[column].x, grid[row].y}, {grid[column + 1].x, grid[row + 1].y}};
      };
      DrawPiece(painter, texture, cell(points), cell(uvs));
    }
  }
}

void Image::DrawPiece(Painter& painter, const Texture& texture, const Rect& area, const Rect& uv) const {
  const Rect part = ShownPart(area);
  // The uv is cut by the same share as the area, so a trimmed piece is not squashed: 5 units left
  // of 20 show the first quarter of its uv width.
  if (!part.IsEmpty()) painter.Picture(part, texture, {uv.min, uv.At(part.Size() / area.Size())}, color);
}

}  // namespace engine
