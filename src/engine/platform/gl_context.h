#pragma once

#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

/// A window of the system with an OpenGL ES 3.0 context, which is current for as long as this lives. Throws
/// `std::runtime_error`, with a sentence for the player, when the system has none to give.
class GlContext {
 public:
  enum class Mode { Windowed, Fullscreen, Offscreen };

  GlContext(const std::string& title, int width, int height, Mode mode);

  SDL_Window* Handle() const { return window.get(); }

 private:
  struct Video {
    explicit Video(Mode mode);
    ~Video();
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
  };

  Video video;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
  std::unique_ptr<void, void (*)(void*)> context;
};

/// A context that needs no display, for drawing into framebuffers of one's own.
class OffscreenContext : public GlContext {
 public:
  explicit OffscreenContext(int width = 64, int height = 64) : GlContext("", width, height, Mode::Offscreen) {}
};

}  // namespace engine
