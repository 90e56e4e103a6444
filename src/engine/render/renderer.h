#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/render/bitmap.h"
#include "engine/render/draw_stats.h"
#include "engine/scene/ref.h"

namespace engine {

class Camera;
class Portrait;

/// Draws the scene from the main camera. It changes nothing in the scene, and the game runs the same without one. There
/// is at most one, and an OpenGL context must be current for as long as it lives.
class Renderer {
 public:
  /// Paints over the finished scene, into the bound framebuffer.
  using Overlay = std::function<void(PixelSize)>;

  explicit Renderer(Overlay overlay = {});
  ~Renderer();

  /// Frames are drawn ahead: each shows the scene drawn in the frame before, under the overlay of its own, and the
  /// graphics finish showing it while they are sent the next scene.
  void DrawToWindow(PixelSize size);
  /// As into the window, but returns when the frame is finished.
  void DrawOffscreen(PixelSize size);
  /// Draws one plain gradient off screen and waits for it: the yardstick for drawing times.
  void DrawFloor(PixelSize size);
  /// Of the last frame: its finish, its overlay, and the scene that it drew, which a frame drawn ahead shows next.
  DrawStats Stats() const { return stats; }

  /// The screen as it would be drawn now; nothing when the game runs without a renderer.
  static std::optional<Bitmap> Capture(PixelSize size);
  /// May be called while the overlay paints. Clear when the game runs without a renderer.
  static Bitmap Paint(const Portrait& portrait, PixelSize size);

 private:
  struct Passes;

  enum class Timing {
    /// With the scene of this frame, for a picture.
    Now,
    /// With the scene of the frame before, as a frame drawn ahead.
    Ahead,
  };

  void DrawOffscreen(PixelSize size, Timing timing);
  void Draw(PixelSize size, unsigned framebuffer, Timing timing);
  void DrawSeen(const Ref<Camera>& camera, PixelSize size, unsigned framebuffer, Timing timing);

  std::unique_ptr<Passes> passes;
  Overlay overlay;
  DrawStats stats;
};

}  // namespace engine
