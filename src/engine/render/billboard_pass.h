#pragma once

#include <vector>

#include "engine/render/billboards.h"
#include "engine/render/gl.h"
#include "engine/render/texture.h"
#include "engine/render/view.h"

namespace engine {

/// Draws billboards, all of one facing in a single call.
class BillboardPass {
 public:
  BillboardPass();

  /// Asks every enabled source, and keeps what is in view.
  void Collect(const View& view);
  /// Back to front.
  void Draw(const View& view, Facing facing);

 private:
  struct Corner {
    Vec3 position;
    Vec2 uv;
    Bitmap::Pixel color;
  };

  void AddCorners(const View& view, const Billboard& billboard);

  std::vector<Billboard> billboards;
  std::vector<Corner> corners;
  Texture sprites;
  gl::Program program{"billboard"};
  gl::VertexArray vertexArray;
  gl::Buffer buffer;
};

}  // namespace engine
