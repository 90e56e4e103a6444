/*
 * Fills in the sky behind a scene that is already drawn, by blending on the alpha that the scene
 * left in the picture. The backdrop goes first and the gradient dome after it, both through
 * DrawLayer and one shader program, so the dome reaches only what scene and backdrop left open.
 * The picture must have been cleared to alpha 0 beforehand, or the sky would stay hidden where
 * nothing was drawn.
 */
#include "engine/render/sky_pass.h"

namespace engine {
namespace {

/// Its rings lie close together where the gradient changes most.
Asset<Model> MakeDome() {
  constexpr std::array kElevations{-90.f, -30.f, -14.f, -7.f, -3.f, 0.f,  3.f, 6.f,
                                   9.f,   12.f,  16.f,  20.f, 25.f, 45.f, 90.f};
  constexpr std::uint32_t kSegments = 20;
  MeshData dome;
  for (const float elevation : kElevations) {
    for (std::uint32_t segment = 0; segment < kSegments; ++segment) {
      dome.vertices.push_back({FromEuler({-elevation, 360.f * segment / kSegments, 0}) * kForward});
    }
  }
  // Stops one ring short, as each band joins a ring to the one above: 15 rings of 20 vertices make
  // 14 bands.
  for (std::uint32_t ring = 0; ring + kSegments < dome.vertices.size(); ring += kSegments) {
    for (std::uint32_t segment = 0; segment < kSegments; ++segment) {
      const std::uint32_t left = ring + segment;
      const std::uint32_t right = ring + (segment + 1) % kSegments;
      dome.AddTriangle(left, left + kSegments, right + kSegments);
      dome.AddTriangle(left, right + kSegments, right);
    }
  }
  return AsModel(dome);
}

}  // namespace

SkyPass::SkyPass() : dome({{MakeDome()}}, Mesh::Order::AsGiven) {}

void SkyPass::Draw(const View& view, const Sky& sky) {
  glEnable(GL_BLEND);
  // Adds the sky in proportion to what is still open: over an alpha of 0.75, a quarter of it. This
  // is also why nearer triangles must come first.
  glBlendFunc(GL_ONE_MINUS_DST_ALPHA, GL_ONE);
  glDepthMask(GL_FALSE);
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CW);
  if (sky.backdrop) DrawLayer(view, sky, true, *sky.backdrop->mesh, sky.backdrop->SeenFrom(view));
  const Mesh::Slice& whole = dome.Slices().front();
  DrawLayer(view, sky, false, dome, {whole.firstIndex, whole.indexCount});
}

void SkyPass::DrawLayer(const View& view, const Sky& sky, bool isBackdrop, Mesh& mesh, Backdrop::Range range) {
  program.Use();
  view.ApplyTo(program);
  program.Set("backdrop", isBackdrop ? 1 : 0);
  program.Set("topColor", Rgb(sky.top));
  program.Set("horizonColor", Rgb(sky.horizon));
  program.Set("bottomColor", Rgb(sky.bottom));
  program.Set("haze", sky.haze);
  program.Set("horizonSlope", view.bend.HorizonSlope(view.eye.y, view.fog.DissolveStart()));
  // Just inside the distance at which things begin to dissolve.
  program.Set("radius", 0.8f * std::min(view.fog.DissolveStart(), view.lens.farPlane));
  // Uploads the mesh the first time.
  mesh.Slices();
  mesh.Bind(program);
  gl::DrawElements(mesh.IndexType(), range.firstIndex, range.indexCount);
}

}  // namespace engine
