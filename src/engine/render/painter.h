#pragma once

#include <memory>

#include "engine/base/plane.h"

namespace engine {

struct DistanceAtlas;
class PaintBatches;
class Texture;

/// The look of a rounded box. Lengths are in the box's own units.
struct BoxStyle {
  Color top;
  Color bottom;
  float radius = 0;
  float outline = 0;
  Color outlineColor = kBlack;
  /// The height of a darker band along the lower edge, which makes the box stand out like a key.
  float lip = 0;
  /// The strength of the highlight on the upper half, 0 to 1.
  float shine = 0;
  float shadowDrop = 0;
  float shadowOpacity = 0;
};

/// How a shape from the distance atlas is inked.
struct GlyphStyle {
  Color top;
  Color bottom;
  /// How far the ink reaches beyond the shape's edge, in texels.
  float swell = 0;
  /// An outline around the ink, reaching `rimSwell` texels beyond the edge. It is painted in the same stroke as the
  /// ink, so that a fading letter does not show its outline through its face.
  Color rim{0, 0, 0, 0};
  float rimSwell = 0;
};

/// Paints flat things over the picture, later ones on top. They are collected first, which needs no OpenGL context, and
/// drawn by `Finish` in as few calls as their overlaps allow.
class Painter {
 public:
  Painter();
  ~Painter();

  void Begin(Vec2 screenSize);
  /// Draws into the bound framebuffer.
  void Finish();

  /// From the units of what follows to pixels, counted from the bottom left.
  void SetTransform(const PlaneTransform& toPixels) { transform = toPixels; }
  void SetClip(const Rect& pixels) { clip = pixels; }
  void SetOpacity(float value) { opacity = value; }
  /// Drains the colour from what follows, from 0 (not at all) to 1 (grey).
  void SetDullness(float value) { dullness = value; }

  /// Paints what of the box lies within `part`.
  void Box(const Rect& box, const BoxStyle& style, const Rect& part);
  void Picture(const Rect& area, const Texture& texture, const Rect& uv, Color tint);
  void Glyph(const Rect& area, const DistanceAtlas& atlas, const Rect& texels, const GlyphStyle& style);

 private:
  glm::u8vec4 Packed(Color color) const;
  void BoxPiece(const Rect& piece, const Rect& box, const BoxStyle& style, bool plain);

  std::unique_ptr<PaintBatches> batches;
  PlaneTransform transform;
  Rect clip;
  float opacity = 1;
  float dullness = 0;
};

}  // namespace engine
