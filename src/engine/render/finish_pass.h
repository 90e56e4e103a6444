#pragma once

#include "engine/render/gl.h"
#include "engine/render/render_target.h"

namespace engine {

class Bloom;
class Vignette;

/// Brings the drawn scene to the screen, with smoothed edges and the camera's effects.
class FinishPass {
 public:
  /// Either effect may be null.
  void Draw(RenderTarget& scene, unsigned framebuffer, const Bloom* bloom, const Vignette* vignette);
  /// Fills the bound framebuffer with a plain gradient.
  void DrawGradient();

 private:
  /// Leaves the glow bound to texture unit 1.
  void BlurBrightParts(RenderTarget& scene, float threshold);
  void CoverScreen();

  gl::VertexArray noVertices;
  gl::Program plain{"finish", {}, "screen"};
  gl::Program withEffects{"finish", {"EFFECTS"}, "screen"};
  gl::Program brightParts{"bloom", {"BRIGHT_PARTS"}, "screen"};
  gl::Program blur{"bloom", {}, "screen"};
  gl::Program gradient{"gradient", {}, "screen"};
  RenderTarget glow;
  RenderTarget blurredGlow;
};

}  // namespace engine
