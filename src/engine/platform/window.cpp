/*
 * Runs the game's window on top of the GL context. `PollEvents` empties SDL's queue, keeps the
 * window's own flags up to date and hands the other events to the controllers. `WaitForEvents`
 * only sleeps, so a poll must follow it.
 */
#include "engine/platform/window.h"

#include <SDL.h>

#include <algorithm>

#include "engine/platform/controllers.h"
#include "engine/render/bitmap.h"

namespace engine {
namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kSmallestWidth = 480;
constexpr int kSmallestHeight = 270;
constexpr float kUsualDotsPerInch = 96;
/// SDL notices a termination signal only between waits.
constexpr int kLongestWaitMs = 250;

}  // namespace

// The context is built first because the controllers keep a reference to its window; on
// destruction they go before it.
Window::Window(const std::string& title, bool fullscreen)
    : context(title, kWidth, kHeight, fullscreen ? GlContext::Mode::Fullscreen : GlContext::Mode::Windowed),
      controllers(std::make_unique<Controllers>(*context.Handle())) {
  SDL_SetWindowMinimumSize(context.Handle(), kSmallestWidth, kSmallestHeight);
  // Held keys would otherwise bring up the input method's accent menu.
  SDL_StopTextInput();
}

// Defined here because destroying the controllers needs their full type, which the header only
// declares.
Window::~Window() = default;

void Window::SetIcon(const Bitmap& icon) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, icon.size.x, icon.size.y, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return;
  // One copy is enough because rows of 32-bit pixels have no padding between them.
  std::ranges::copy(icon.pixels, static_cast<Bitmap::Pixel*>(surface->pixels));
  // SDL keeps a copy of its own, so the surface can be freed at once.
  SDL_SetWindowIcon(context.Handle(), surface);
  SDL_FreeSurface(surface);
}

void Window::PollEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    if (event.type == SDL_QUIT) {
      closing = true;
    } else if (event.type != SDL_WINDOWEVENT) {
      controllers->Handle(event);
    } else if (event.window.event == SDL_WINDOWEVENT_EXPOSED) {
      damaged = true;
    } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
      focused = true;
    } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
      focused = false;
      controllers->LetGo();
    }
  }
}

void Window::KeepScreenAwake(bool awake) {
  if (awake) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
}

// With a null event SDL leaves what arrived in the queue for `PollEvents`.
void Window::WaitForEvents() { SDL_WaitEventTimeout(nullptr, kLongestWaitMs); }

void Window::Present() {
  SDL_GL_SwapWindow(context.Handle());
  damaged = false;
}

Vec2 Window::SizeInPixels() const {
  int width = 0;
  int height = 0;
  SDL_GL_GetDrawableSize(context.Handle(), &width, &height);
  return {width, height};
}

float Window::DotsPerInch() const {
  float dots = 0;
  const bool known = SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(context.Handle()), nullptr, &dots, nullptr) == 0;
  // Some displays report no density, or zero, and dividing by that or scaling with it would be
  // useless.
  return known && dots > 0 ? dots : kUsualDotsPerInch;
}

bool OpenInBrowser(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }

}  // namespace engine
