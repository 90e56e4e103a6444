/*
 * Passes the App's current screen size to the renderer on each call, so a resize needs no notice
 * here; the UI is painted through the callback set up in the constructor.
 */
#include "engine/runtime/display.h"

#include "engine/runtime/app.h"
#include "engine/ui/ui.h"

namespace engine {

Display::Display() : renderer([this](PixelSize) { Ui::Draw(painter); }) {}

void Display::DrawToWindow() { renderer.DrawToWindow(App::ScreenSize()); }

void Display::DrawOffscreen() { renderer.DrawOffscreen(App::ScreenSize()); }

void Display::DrawFloor() { renderer.DrawFloor(App::ScreenSize()); }

Bitmap Display::Capture() { return Renderer::Capture(App::ScreenSize()).value(); }

}  // namespace engine
