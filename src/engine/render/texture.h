#pragma once

#include <functional>

#include "engine/render/bitmap.h"
#include "engine/render/gl_object.h"

namespace engine {

/// A bitmap that shaders can read, its top row at v = 0. It is uploaded when first bound.
class Texture {
 public:
  enum class Sampling {
    /// For pictures shown at about their own size.
    Plain,
    /// Slower, and calm at any distance.
    Mipmapped,
  };

  enum class Keeping {
    Pixels,
    /// Lets go of the bitmap once it is uploaded, for an owner that can make it again.
    UploadOnly,
  };

  explicit Texture(Bitmap bitmap, Sampling sampling = Sampling::Plain, Keeping keeping = Keeping::Pixels)
      : size(bitmap.size), bitmap(std::move(bitmap)), sampling(sampling), keeping(keeping) {}
  /// Lets go of the bitmap once it is uploaded, and has `paint` make it again for a new graphics context.
  Texture(Bitmap bitmap, Sampling sampling, std::function<Bitmap()> paint)
      : Texture(std::move(bitmap), sampling, Keeping::UploadOnly) {
    this->paint = std::move(paint);
  }

  /// Empty once uploaded, if the texture does not keep its pixels.
  const Bitmap& Pixels() const { return bitmap; }
  PixelSize Size() const { return size; }
  /// False once the pixels are let go of and their upload went with an earlier context, unless it can paint them again.
  bool CanBind() const { return texture.IsMade() || !bitmap.pixels.empty() || paint; }
  void Bind(int unit = 0) const;

 private:
  PixelSize size;
  mutable Bitmap bitmap;
  Sampling sampling;
  Keeping keeping;
  std::function<Bitmap()> paint;
  mutable gl::TextureName texture;
};

}  // namespace engine
