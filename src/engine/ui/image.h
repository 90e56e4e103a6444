#pragma once

#include "engine/content/asset.h"
#include "engine/render/picture.h"
#include "engine/ui/ui_element.h"

namespace engine {

/// Written as one colour, or as [top, bottom].
struct Gradient {
  static Gradient FromNode(const Node& node);

  Color top = kWhite.WithAlpha(0);
  Color bottom = kWhite.WithAlpha(0);
};

/// Shows a rounded box, a picture, or a picture on a box.
class Image final : public UiElement {
 public:
  static void Describe(Type<Image>& type);

  Color GetColor() const { return color; }
  /// Tints all of the image.
  void SetColor(Color value) { color = value; }
  const Asset<Picture>& GetPicture() const { return picture; }
  void SetPicture(const Asset<Picture>& value) { picture = value; }
  float Amount() const { return amount; }
  /// How much of the image shows, from its left edge on: 0 to 1.
  void SetAmount(float value) { amount = Clamp01(value); }

  Vec2 FitSize(Vec2 size) override;
  void Prefetch() override;
  void Draw(Painter& painter) override;
  bool CatchesPointer() const override { return blocks; }

 private:
  /// How high the picture is drawn, in the object's units.
  float PictureHeight() const;
  int PixelHeight(float height) const { return static_cast<int>(std::ceil(height * Placed().canvasScale)); }
  Rect ShownPart(const Rect& whole) const;
  void DrawBox(Painter& painter) const;
  void DrawPicture(Painter& painter) const;
  void DrawSliced(Painter& painter) const;
  void DrawPiece(Painter& painter, const Texture& texture, const Rect& area, const Rect& uv) const;

  Color color;
  float amount = 1;
  bool blocks = false;

  Gradient fill;
  float radius = 0;
  float outline = 0;
  Color outlineColor = kBlack;
  float lip = 0;
  float shine = 0;
  float shadow = 0;

  Asset<Picture> picture;
  /// Makes the rectangle as wide as the picture is at its height; without a picture it takes no room.
  bool fit = false;
  /// The fractions of the picture, from its left, top, right and bottom edge, that do not stretch.
  Vec4 slice{0};
  /// The height in units at which a sliced picture is unstretched; by default that of the rectangle.
  float sliceHeight = 0;
};

}  // namespace engine
