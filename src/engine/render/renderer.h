#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/render/bitmap.h"
#include "engine/render/draw_stats.h"

namespace engine {

class Portrait;

/// Draws the scene from the main camera. It changes nothing in the scene, and the game runs the same without one. There
/// is at most one, and an OpenGL context must be current for as long as it lives.
class Renderer {
 public:
  /// Paints over the finished scene, into the bound framebuffer.
  using Overlay = std::function<void(PixelSize)>;

  explicit Renderer(Overlay overlay = {});
  ~Renderer();

  void DrawToWindow(PixelSize size);
  /// Returns when the frame is finished.
  void DrawOffscreen(PixelSize size);
  /// Draws one plain gradient off screen and waits for it: the yardstick for drawing times.
  void DrawFloor(PixelSize size);
  /// Of the last frame, with its overlay.
  DrawStats Stats() const { return stats; }

  /// The screen as it would be drawn now; nothing when the game runs without a renderer.
  static std::optional<Bitmap> Capture(PixelSize size);
  /// May be called while the overlay paints. Clear when the game runs without a renderer.
  static Bitmap Paint(const Portrait& portrait, PixelSize size);

 private:
  struct Passes;

  void Draw(PixelSize size, unsigned framebuffer);

  std::unique_ptr<Passes> passes;
  Overlay overlay;
  DrawStats stats;
};

}  // namespace engine
