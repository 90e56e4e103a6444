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

  explicit Texture(Bitmap bitmap, Sampling sampling = Sampling::Plain)
      : bitmap(std::move(bitmap)), sampling(sampling) {}

  const Bitmap& Pixels() const { return bitmap; }
  PixelSize Size() const { return bitmap.size; }
  void Bind(int unit = 0) const;

 private:
  Bitmap bitmap;
  Sampling sampling;
  mutable gl::TextureName texture;
};

}  // namespace engine
