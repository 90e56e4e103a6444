#pragma once

#include "engine/render/gl.h"
#include "engine/render/mesh.h"
#include "engine/render/sky.h"
#include "engine/render/view.h"

namespace engine {

/// Draws the sky underneath what is already in the picture, so that it shows through whatever dissolves in the
/// distance, and costs nothing where it is hidden.
class SkyPass {
 public:
  SkyPass();

  void Draw(const View& view, const Sky& sky);

 private:
  void DrawLayer(const View& view, const Sky& sky, bool isBackdrop, Mesh& mesh, Backdrop::Range range);

  Mesh dome;
  gl::Program program{"sky"};
};

}  // namespace engine
