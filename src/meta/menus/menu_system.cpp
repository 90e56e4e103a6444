/*
 * Keeps the menu pages as a stack whose top is the current one. Every change updates the stack
 * first and animates afterwards: the old page hides, and its callback then shows the new top.
 * Because the stack is already right during the fade, further calls can build on it at once.
 */
#include "meta/menus/menu_system.h"

#include "engine/scene/type.h"
#include "meta/hud/hud.h"

namespace dravik {

using Direction = MenuScreen::TransitionDirection;

void MenuSystem::Describe(Type<MenuSystem>& type) {
  type.Field("hud", &MenuSystem::hud)
      .Property("CurrentScreen", &MenuSystem::CurrentScreen)
      .Property("HUD", &MenuSystem::HUD)
      .State("screenHistory", &MenuSystem::screenHistory)
      .Method("GetScreen", &MenuSystem::GetScreen)
      .Method("Open", &MenuSystem::Open)
      .Method("Close", &MenuSystem::Close);
}

void MenuSystem::OnCreated() { allScreens = Object().GetAllInChildren<MenuScreen>(Include::Inactive); }

void MenuSystem::OnStarted() {
  // A page that was opened before this point is spared.
  for (const Ref<MenuScreen>& screen : allScreens) {
    if (screen != CurrentScreen()) screen->Object().SetActive(false);
  }
}

Ref<MenuScreen> MenuSystem::GetScreen(std::string_view name) const {
  Ref<MenuScreen> found;
  for (const Ref<MenuScreen>& screen : allScreens) {
    // The search goes on after a hit, so the last of several pages with the same name wins.
    if (screen && screen->Object().Name() == name) found = screen;
  }
  return found;
}

void MenuSystem::ShowScreen(Ref<MenuScreen> screen, float fade, MenuScreen::Callback callback) {
  if (!screen) return;
  const Ref<MenuScreen> previous = CurrentScreen();
  screenHistory.push_back(screen);
  // With no page to hide first, the new one appears at once.
  if (!previous) return screen->Show(fade, Direction::Forward, std::move(callback));
  ShowCurrentAfter(previous, fade, Direction::Forward, std::move(callback));
}

void MenuSystem::GoBack(float fade, MenuScreen::Callback callback) {
  const Ref<MenuScreen> left = PopScreen();
  if (!left) return;
  // Leaving the last page shows nothing in its place, so the callback runs when that page is gone.
  if (!CurrentScreen()) return left->Hide(fade, Direction::Back, std::move(callback));
  ShowCurrentAfter(left, fade, Direction::Back, std::move(callback));
}

void MenuSystem::ExitAll(float fade, MenuScreen::Callback callback) {
  const Ref<MenuScreen> left = PopScreen();
  // Pages below the top were hidden when they were covered, so only the top one needs hiding.
  screenHistory.clear();
  if (left) left->Hide(fade, Direction::Back, std::move(callback));
}

Ref<MenuScreen> MenuSystem::PopScreen() {
  const Ref<MenuScreen> top = CurrentScreen();
  if (!screenHistory.empty()) screenHistory.pop_back();
  return top;
}

void MenuSystem::ShowCurrentAfter(Ref<MenuScreen> previous, float fade, Direction direction,
                                  MenuScreen::Callback callback) {
  previous->Hide(fade, direction, [this, next = CurrentScreen(), fade, direction, callback = std::move(callback)] {
    // The player may have moved on while the old screen faded.
    if (next == CurrentScreen()) next->Show(fade, direction, callback);
  });
}

}  // namespace dravik
