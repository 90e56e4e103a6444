#include "engine/runtime/display.h"

#include "engine/runtime/app.h"

namespace engine {

// LATER(Ui): renderer([this](PixelSize) { Ui::Draw(painter); })
Display::Display() = default;

void Display::DrawToWindow() { renderer.DrawToWindow(App::ScreenSize()); }

void Display::DrawOffscreen() { renderer.DrawOffscreen(App::ScreenSize()); }

void Display::DrawFloor() { renderer.DrawFloor(App::ScreenSize()); }

Bitmap Display::Capture() { return Renderer::Capture(App::ScreenSize()).value(); }

}  // namespace engine
