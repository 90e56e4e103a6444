#pragma once

#include "engine/render/painter.h"
#include "engine/render/renderer.h"

namespace engine {

/// Draws what the player sees: the scene, and the UI over it. It needs an OpenGL context for as long as it lives.
class Display {
 public:
  Display();

  void DrawToWindow();
  /// These two return when the picture is finished.
  void DrawOffscreen();
  void DrawFloor();
  Bitmap Capture();
  DrawStats Stats() const { return renderer.Stats(); }

 private:
  Painter painter;
  Renderer renderer;
};

}  // namespace engine
