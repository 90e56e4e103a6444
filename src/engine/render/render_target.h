#pragma once

#include <memory>

#include "engine/render/bitmap.h"
#include "engine/render/gl_object.h"

namespace engine {

/// Something to draw into that is not the window, and that can then be read like a texture (bottom row at v = 0).
class RenderTarget {
 public:
  enum class Depth { None, Tested };

  explicit RenderTarget(Depth depth = Depth::None);
  /// Draws into the depth buffer of `twin`, for two targets that take turns.
  struct DepthOf {
    const RenderTarget& twin;
  };
  explicit RenderTarget(DepthOf shared) : depth(shared.twin.depth) {}

  /// Directs drawing to the whole target, which takes the given size.
  void Begin(PixelSize newSize);
  unsigned Framebuffer() { return framebuffer.Name(); }
  PixelSize Size() const { return size; }
  void BindTexture(int unit);
  Bitmap Read();

 private:
  struct DepthBuffer {
    gl::Renderbuffer name;
    PixelSize size{0};
  };

  /// Null where nothing is tested.
  std::shared_ptr<DepthBuffer> depth;
  PixelSize size{0};
  gl::Framebuffer framebuffer;
  gl::TextureName colors;
};

}  // namespace engine
