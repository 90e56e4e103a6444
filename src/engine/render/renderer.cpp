#include "engine/render/renderer.h"

#include "engine/render/billboard_pass.h"
#include "engine/render/camera.h"
#include "engine/render/camera_effects.h"
#include "engine/render/environment.h"
#include "engine/render/finish_pass.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_pass.h"
#include "engine/render/picture.h"
#include "engine/render/portrait.h"
#include "engine/render/sky_pass.h"

namespace engine {
namespace {

Renderer* current = nullptr;

template <class Effect>
const Effect* EnabledEffect(const Camera& camera) {
  const Ref<Effect> effect = camera.Get<Effect>();
  return effect && effect->IsEnabled() ? effect.Pointer() : nullptr;
}

void Clear(float alpha) {
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClearColor(0, 0, 0, alpha);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void ForgetSceneState() {
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
}

/// Puts back what an overlay that was interrupted may rely on.
class SavedState {
 public:
  SavedState() {
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
    glGetIntegerv(GL_VIEWPORT, viewport.data());
  }
  ~SavedState() {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    ForgetSceneState();
  }

 private:
  GLint framebuffer = 0;
  std::array<GLint, 4> viewport{};
};

}  // namespace

struct Renderer::Passes {
  void DrawScene(const View& view) {
    placed.clear();
    MeshSource::AddAll(placed);
    // Not in the first frame, which the player is waiting for.
    if (++framesDrawn == 2) {
      const DrawStats counted = gl::TakeDrawStats();
      meshes.Rehearse();
      gl::RestoreDrawStats(counted);
    }
    billboards.Collect(view);
    DrawSolids(view, placed, Environment::GetSky().Pointer());
    billboards.Draw(view, Facing::Up);
    meshes.DrawTranslucent(view);
    billboards.Draw(view, Facing::Camera);
  }

  void DrawSolids(const View& view, const std::vector<PlacedMesh>& solids, const Sky* background) {
    Clear(0);
    glEnable(GL_DEPTH_TEST);
    meshes.Collect(view, solids);
    meshes.DrawOpaque(view);
    if (background) sky.Draw(view, *background);
  }

  // First in, last out: everything below is let go of while the session lasts.
  gl::Session session;
  MeshPass meshes;
  SkyPass sky;
  BillboardPass billboards;
  FinishPass finish;
  /// Take turns: one holds the scene of the frame before while the other is drawn.
  RenderTarget scene{RenderTarget::Depth::Tested};
  RenderTarget otherScene{RenderTarget::DepthOf{scene}};
  /// The scene that the next frame drawn ahead shows, if it is of that frame's size and camera.
  RenderTarget* drawnAhead = nullptr;
  Ref<Camera> drawnBy;
  RenderTarget offscreen;
  std::vector<PlacedMesh> placed;
  std::int64_t framesDrawn = 0;
};

Renderer::Renderer(Overlay overlay) : passes(std::make_unique<Passes>()), overlay(std::move(overlay)) {
  current = this;
}

Renderer::~Renderer() { current = nullptr; }

void Renderer::DrawToWindow(PixelSize size) {
  if (size.x <= 0 || size.y <= 0) return;
  Draw(size, 0, Timing::Ahead);
  // The driver finishes the frame while the game waits to show it.
  glFlush();
}

void Renderer::DrawOffscreen(PixelSize size) { DrawOffscreen(size, Timing::Ahead); }

void Renderer::DrawOffscreen(PixelSize size, Timing timing) {
  passes->offscreen.Begin(size);
  Draw(size, passes->offscreen.Framebuffer(), timing);
  glFinish();
}

void Renderer::DrawFloor(PixelSize size) {
  passes->offscreen.Begin(size);
  passes->finish.DrawGradient();
  glFinish();
}

void Renderer::Draw(PixelSize size, unsigned framebuffer, Timing timing) {
  Mesh::UploadAskedFor();
  if (timing == Timing::Ahead) Picture::LetGoOfUnshown(size);
  gl::TakeDrawStats();
  if (const Ref<Camera> camera = Camera::Main()) {
    DrawSeen(camera, size, framebuffer, timing);
  } else {
    passes->drawnAhead = nullptr;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
    Clear(1);
    if (overlay) overlay(size);
  }
  stats = gl::TakeDrawStats();
}

void Renderer::DrawSeen(const Ref<Camera>& camera, PixelSize size, unsigned framebuffer, Timing timing) {
  const auto finish = [&](RenderTarget& scene) {
    passes->finish.Draw(scene, framebuffer, EnabledEffect<Bloom>(*camera), EnabledEffect<Vignette>(*camera));
    ForgetSceneState();
    if (overlay) overlay(size);
  };
  const View view = camera->ViewAt(static_cast<float>(size.x) / size.y);
  RenderTarget* const ahead = passes->drawnAhead;
  RenderTarget& free = ahead == &passes->scene ? passes->otherScene : passes->scene;
  if (timing == Timing::Ahead && ahead && ahead->Size() == size && passes->drawnBy == camera) {
    // The driver's threads finish the picture while the next scene is sent.
    finish(*ahead);
    glFlush();
    free.Begin(size);
    passes->DrawScene(view);
    ForgetSceneState();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  } else {
    free.Begin(size);
    passes->DrawScene(view);
    finish(free);
  }
  // After a frame drawn now, the first drawn ahead shows its scene again.
  if (timing == Timing::Ahead) {
    passes->drawnAhead = &free;
    passes->drawnBy = camera;
  }
}

std::optional<Bitmap> Renderer::Capture(PixelSize size) {
  if (!current || size.x <= 0 || size.y <= 0) return std::nullopt;
  current->DrawOffscreen(size, Timing::Now);
  return current->passes->offscreen.Read();
}

Bitmap Renderer::Paint(const Portrait& portrait, PixelSize size) {
  if (!current) return Bitmap(size);
  const SavedState saved;
  const View view = portrait.MakeView();
  RenderTarget doubled(RenderTarget::Depth::Tested);
  doubled.Begin(2 * size);
  current->passes->DrawSolids(view, portrait.Meshes(), portrait.Background());
  current->passes->meshes.DrawTranslucent(view);
  return doubled.Read().Halved();
}

}  // namespace engine
