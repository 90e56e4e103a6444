/*
 * Pairs a framebuffer with a colour texture and an optional depth buffer that two targets may
 * share. Begin gives them their storage, so it comes before Read or BindTexture, and with an
 * unchanged size it does little more than bind.
 */
#include "engine/render/render_target.h"

#include "engine/render/gl.h"

namespace engine {

RenderTarget::RenderTarget(Depth tested) {
  if (tested == Depth::Tested) depth = std::make_shared<DepthBuffer>();
}

void RenderTarget::Begin(PixelSize newSize) {
  const bool ready = framebuffer.IsMade() && newSize == size;
  size = newSize;
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
  glViewport(0, 0, size.x, size.y);
  // A twin may have left the depth buffer at another size.
  if (depth && (!depth->name.IsMade() || depth->size != size)) {
    // The storage is replaced under the same name, so a framebuffer that already has it attached
    // needs no new attachment.
    glBindRenderbuffer(GL_RENDERBUFFER, depth->name.Name());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    depth->size = size;
  }
  if (ready) return;

  gl::BindTexture(0, colors);
  gl::FillTexture(size, nullptr);
  glBindTexture(GL_TEXTURE_2D, 0);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colors.Name(), 0);
  if (depth) glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth->name.Name());
}

void RenderTarget::BindTexture(int unit) { gl::BindTexture(unit, colors); }

Bitmap RenderTarget::Read() {
  Bitmap bitmap(size);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  // OpenGL returns the bottom row first. Of 5 rows, 0 swaps with 4 and 1 with 3, while row 2
  // stays.
  for (int y = 0; y < size.y / 2; ++y) {
    std::swap_ranges(&bitmap.At(0, y), &bitmap.At(0, y) + size.x, &bitmap.At(0, size.y - 1 - y));
  }
  return bitmap;
}

}  // namespace engine
