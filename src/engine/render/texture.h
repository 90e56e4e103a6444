#pragma once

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

  /// Empty once uploaded, if the texture does not keep its pixels.
  const Bitmap& Pixels() const { return bitmap; }
  PixelSize Size() const { return size; }
  /// False once the pixels are let go of and their upload went with an earlier context.
  bool CanBind() const { return texture.IsMade() || !bitmap.pixels.empty(); }
  void Bind(int unit = 0) const;

 private:
  PixelSize size;
  mutable Bitmap bitmap;
  Sampling sampling;
  Keeping keeping;
  mutable gl::TextureName texture;
};

}  // namespace engine
