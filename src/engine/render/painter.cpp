/*
 * Turns boxes, pictures and glyphs into quads in pixels, packs what the shaders need into the
 * vertices and hands them to the batches. Transform, clip, opacity and dullness are read as each
 * shape is added, so a change affects later shapes only, and Begin resets all four. Nothing is
 * drawn until Finish.
 */
#include "engine/render/painter.h"

#include "engine/render/distance_atlas.h"
#include "engine/render/paint_batches.h"

namespace engine {
namespace {

constexpr std::array<Vec2, 4> kCorners{Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)};
/// The middle of a box is left to the cheap brush when it has at least this many pixels.
constexpr float kLargeMiddle = 128 * 128;
// The weights add up to 1, so white stays white when its colour is drained.
constexpr Vec3 kLuminance{0.3f, 0.5f, 0.2f};

}  // namespace

Painter::Painter() : batches(std::make_unique<PaintBatches>()) {}

Painter::~Painter() = default;

void Painter::Begin(Vec2 screenSize) {
  batches->Begin(screenSize);
  transform = {};
  clip = {Vec2(0), screenSize};
  opacity = 1;
  dullness = 0;
}

void Painter::Finish() { batches->Draw(); }

// Drains the colour, fades the alpha and clamps before scaling to bytes, as a value above 1 would
// not fit. Pure blue at dullness 1 becomes a grey of 0.2, stored as 51.
glm::u8vec4 Painter::Packed(Color color) const {
  const Vec3 rgb{color.r, color.g, color.b};
  const Vec4 seen{Lerp(rgb, Vec3(glm::dot(rgb, kLuminance)), dullness), color.a * opacity};
  return glm::round(glm::clamp(seen, 0.f, 1.f) * 255.f);
}

void Painter::Box(const Rect& box, const BoxStyle& style, const Rect& part) {
  if (box.IsEmpty() || transform.IsFlat()) return;
  const Vec2 pixel = 1.f / transform.Scale();
  const float stretch = std::max(pixel.x, pixel.y) / std::min(pixel.x, pixel.y);
  const float rim = std::max(style.radius, style.outline) * stretch;
  // Without rounding, outline or effects, a single plain quad with the box's own edges will do.
  if (rim == 0 && style.lip == 0 && style.shine == 0 && style.shadowDrop == 0) {
    return BoxPiece(box.Intersection(part), box, style, true);
  }

  // Leaves a pixel for the soft edge and room for the shadow, which falls towards lower y. With a
  // drop of 4, the sides and top gain 2 and the bottom 6, each plus the pixel.
  Rect outer = box.Grown(pixel + style.shadowDrop / 2);
  outer.min.y -= style.shadowDrop;
  Rect middle = box.Grown(-pixel - rim);
  middle.min.y += style.lip;
  const Vec2 middlePixels = middle.Size() / pixel;
  // Shine needs the box brush across the inside, and a small middle is not worth splitting off:
  // 100 by 100 pixels stays whole, 100 by 200 is split.
  if (middle.IsEmpty() || style.shine > 0 || middlePixels.x * middlePixels.y < kLargeMiddle) {
    return BoxPiece(outer.Intersection(part), box, style, false);
  }

  // The lower and upper strips take the full width and the side strips only the middle's height.
  // The pieces must not overlap, or translucent pixels would be blended twice.
  const std::array<Rect, 4> border{{{outer.min, {outer.max.x, middle.min.y}},
                                    {{outer.min.x, middle.max.y}, outer.max},
                                    {{outer.min.x, middle.min.y}, {middle.min.x, middle.max.y}},
                                    {{middle.max.x, middle.min.y}, {outer.max.x, middle.max.y}}}};
  if (style.top.a > 0 || style.bottom.a > 0) BoxPiece(middle.Intersection(part), box, style, true);
  for (const Rect& piece : border) BoxPiece(piece.Intersection(part), box, style, false);
}

// Place and colour are reckoned from the whole box, not the piece, so that neighbouring pieces
// join without a seam. The radius is held to half the shorter side: 30 on a box of 40 by 20 pixels
// becomes 10.
void Painter::BoxPiece(const Rect& piece, const Rect& box, const BoxStyle& style, bool plain) {
  if (piece.IsEmpty()) return;
  const Vec2 scale = transform.Scale();
  const float unit = std::min(scale.x, scale.y);
  const Vec2 half = box.Size() * scale / 2.f;
  const float radius = std::min({style.radius * unit, half.x, half.y});

  PaintQuad quad;
  for (std::size_t i = 0; i < quad.size(); ++i) {
    const Vec2 point = piece.At(kCorners[i]);
    const Color color = Lerp(style.bottom, style.top, InverseLerp(box.min.y, box.max.y, point.y));
    quad[i] = {.position = transform.Apply(point),
               .place = (point - box.Center()) * scale,
               .color = Packed(color),
               .outlineColor = Packed(style.outlineColor),
               .shape = {half, radius, style.outline * unit},
               .finish = {style.lip * unit, style.shine, style.shadowDrop * unit, style.shadowOpacity * opacity}};
  }
  batches->Add({.brush = plain ? Brush::Plain : Brush::Box, .clip = clip}, quad);
}

void Painter::Picture(const Rect& area, const Texture& texture, const Rect& uv, Color tint) {
  if (area.IsEmpty()) return;
  PaintQuad quad;
  for (std::size_t i = 0; i < quad.size(); ++i) {
    // Packed drains only the tint; the texture's own colours are known only in the shader, so the
    // weights for draining them travel in the shape.
    quad[i] = {.position = transform.Apply(area.At(kCorners[i])),
               .place = uv.At(kCorners[i]),
               .color = Packed(tint),
               .shape = Vec4(kLuminance * dullness, 1 - dullness)};
  }
  batches->Add({.brush = Brush::Picture, .clip = clip, .texture = &texture}, quad);
}

void Painter::Glyph(const Rect& area, const DistanceAtlas& atlas, const Rect& texels, const GlyphStyle& style) {
  constexpr float kSpread = DistanceAtlas::kSpread;
  const float pixelsPerTexel = glm::length(transform.yAxis) * area.Size().y / texels.Size().y;
  // The soft edge is a pixel wide, and has to end before the stored distances do.
  const auto coverage = [&](float swell) {
    // At this limit a texel of 0 yields minus half of pixelsPerTexel, so coverage has run out
    // before the stored range does.
    swell = std::min(swell, kSpread - 0.5f - 0.5f / pixelsPerTexel);
    // Factor and offset for a texel from 0 to 1. With no swell, a texel of 0.5 gives a coverage of
    // exactly 0.5, which puts the edge there.
    return Vec2(2 * kSpread * pixelsPerTexel, (swell - kSpread) * pixelsPerTexel + 0.5f);
  };
  const Vec4 shape{coverage(style.swell), coverage(style.rimSwell)};

  PaintQuad quad;
  for (std::size_t i = 0; i < quad.size(); ++i) {
    quad[i] = {.position = transform.Apply(area.At(kCorners[i])),
               .place = texels.At(kCorners[i]) / static_cast<float>(DistanceAtlas::kSide),
               .color = Packed(kCorners[i].y > 0 ? style.top : style.bottom),
               .outlineColor = Packed(style.rim),
               .shape = shape};
  }
  batches->Add({.brush = Brush::Glyph, .clip = clip, .atlas = &atlas}, quad);
}

}  // namespace engine
