#pragma once

#include "engine/render/bitmap.h"
#include "engine/render/gl_object.h"

namespace engine {

/// Something to draw into that is not the window, and that can then be read like a texture (bottom row at v = 0).
class RenderTarget {
 public:
  enum class Depth { None, Tested };

  explicit RenderTarget(Depth depth = Depth::None) : depth(depth) {}

  /// Directs drawing to the whole target, which takes the given size.
  void Begin(PixelSize newSize);
  unsigned Framebuffer() { return framebuffer.Name(); }
  PixelSize Size() const { return size; }
  void BindTexture(int unit);
  Bitmap Read();

 private:
  Depth depth;
  PixelSize size{0};
  gl::Framebuffer framebuffer;
  gl::TextureName colors;
  gl::Renderbuffer depths;
};

}  // namespace engine
