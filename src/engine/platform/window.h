#pragma once

#include <memory>
#include <string>

#include "engine/base/math.h"
#include "engine/platform/gl_context.h"

namespace engine {

class Controllers;
struct Bitmap;

/// The game's resizable window. What the player does in it goes to `Input`.
class Window {
 public:
  Window(const std::string& title, bool fullscreen);
  ~Window();

  void SetIcon(const Bitmap& icon);
  void PollEvents();
  /// Sleeps until something happens, for a fraction of a second at most.
  void WaitForEvents();
  /// Shows what has been drawn.
  void Present();
  void KeepScreenAwake(bool awake);

  Vec2 SizeInPixels() const;
  float DotsPerInch() const;
  bool HasFocus() const { return focused; }
  /// The system has lost the picture since it was last presented.
  bool IsDamaged() const { return damaged; }
  /// The player has closed the window, or the system has asked the program to end.
  bool IsClosing() const { return closing; }

 private:
  GlContext context;
  std::unique_ptr<Controllers> controllers;
  bool focused = true;
  bool damaged = false;
  bool closing = false;
};

/// Opens a link in the system's browser; false when it could not.
bool OpenInBrowser(const std::string& url);

}  // namespace engine
