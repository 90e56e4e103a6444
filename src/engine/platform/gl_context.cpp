#include "engine/platform/gl_context.h"

#include <SDL.h>
#include <fmt/core.h>

#include <stdexcept>
#include <string_view>

namespace engine {
namespace {

[[noreturn]] void Fail(std::string_view what) {
  throw std::runtime_error(fmt::format("{} ({}).", what, SDL_GetError()));
}

Uint32 WindowFlags(GlContext::Mode mode) {
  if (mode == GlContext::Mode::Offscreen) return SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN;
  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  return mode == GlContext::Mode::Fullscreen ? flags | SDL_WINDOW_FULLSCREEN_DESKTOP : flags;
}

}  // namespace

GlContext::Video::Video(Mode mode) {
  if (mode == Mode::Offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");

  // With no display SDL falls back on a driver that shows nothing, and the game would run unseen.
  if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen" && SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("There is no display to open a window on.");
  }
}

GlContext::Video::~Video() {
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  if (SDL_WasInit(0) == 0) SDL_Quit();
}

GlContext::GlContext(const std::string& title, int width, int height, Mode mode)
    : video(mode), window(nullptr, SDL_DestroyWindow), context(nullptr, SDL_GL_DeleteContext) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
  // The scene is drawn into a target of its own, with its own depth; the window only shows the finished picture.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

  window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                WindowFlags(mode)));
  if (!window) Fail("The game needs OpenGL ES 3.0, and this system cannot open a window with it");
  context.reset(SDL_GL_CreateContext(window.get()));
  if (!context) Fail("The game needs OpenGL ES 3.0, and this system does not offer it");
  // The game sets its own pace.
  SDL_GL_SetSwapInterval(0);
}

}  // namespace engine
