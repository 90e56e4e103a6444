/*
 * Draws full-screen triangles that carry the scene to a framebuffer, with glow and vignette where
 * given. For bloom, the bright parts are first filtered into a small target and blurred, and the
 * result waits on texture unit 1 for the final draw.
 */
#include "engine/render/finish_pass.h"

#include "engine/render/camera_effects.h"
#include "engine/render/view.h"

namespace engine {
namespace {

/// The glow is worked out at this height whatever the window's, so that it always looks equally wide.
constexpr int kGlowHeight = 144;

}  // namespace

void FinishPass::Draw(RenderTarget& scene, unsigned framebuffer, const Bloom* bloom, const Vignette* vignette) {
  if (bloom) BlurBrightParts(scene, bloom->threshold);

  // Bound after the blur, whose passes draw into targets of their own.
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, scene.Size().x, scene.Size().y);
  gl::Program& program = bloom || vignette ? withEffects : plain;
  program.Use();
  program.Set("pixelSize", 1.f / Vec2(scene.Size()));
  program.Set("bloom", bloom ? 1 : 0);
  program.Set("bloomIntensity", bloom ? bloom->intensity : 0.f);
  program.Set("vignette", vignette ? Vec4(Rgb(vignette->color), vignette->intensity) : Vec4(0));
  scene.BindTexture(0);
  CoverScreen();
}

void FinishPass::DrawGradient() {
  gradient.Use();
  CoverScreen();
}

void FinishPass::BlurBrightParts(RenderTarget& scene, float threshold) {
  // The width follows the scene's shape: 1920 by 1080 gives 256 by 144. A very narrow scene still
  // gets one pixel.
  const PixelSize size(std::max(1, kGlowHeight * scene.Size().x / scene.Size().y), kGlowHeight);
  const auto filter = [&](gl::Program& program, RenderTarget& from, RenderTarget& to, float spread) {
    to.Begin(size);
    from.BindTexture(0);
    program.Use();
    program.Set("spread", spread / Vec2(size));
    program.Set("threshold", threshold);
    CoverScreen();
  };
  // The two targets take turns, since a pass must not read the texture it draws into.
  filter(brightParts, scene, glow, 0.3f);
  filter(blur, glow, blurredGlow, 0.5f);
  filter(blur, blurredGlow, glow, 1.5f);
  filter(blur, glow, blurredGlow, 2.5f);
  blurredGlow.BindTexture(1);
}

void FinishPass::CoverScreen() {
  // These stay off afterwards, so a later pass that needs them must enable them itself.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(noVertices.Name());
  gl::DrawArrays(0, 3);
}

}  // namespace engine
