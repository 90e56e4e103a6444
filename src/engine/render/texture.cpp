/*
 * Uploads the bitmap on the first Bind and afterwards only binds the texture. If the pixels are
 * gone by then, `paint` makes them again before the upload.
 */
#include "engine/render/texture.h"

#include "engine/render/gl.h"

namespace engine {

void Texture::Bind(int unit) const {
  const bool uploaded = texture.IsMade();
  gl::BindTexture(unit, texture);
  if (uploaded) return;

  if (bitmap.pixels.empty() && paint) bitmap = paint();
  gl::FillTexture(size, bitmap.pixels.data());
  if (sampling == Sampling::Mipmapped) {
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  }
  if (keeping == Keeping::UploadOnly) bitmap = {};
}

}  // namespace engine
