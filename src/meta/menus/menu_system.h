#pragma once

#include "meta/menus/menu_screen.h"

namespace dravik {

class HUD;

/// Leads from screen to screen, and remembers the way: the top of its history is the screen on view.
class MenuSystem final : public Component {
 public:
  /// The lengths of a screen's fade, in seconds: the usual one, and a popup's.
  static constexpr float kFade = 0.5f;
  static constexpr float kQuickFade = 0.25f;

  static void Describe(Type<MenuSystem>& type);

  /// Empty when no screen is on view.
  Ref<MenuScreen> CurrentScreen() const { return screenHistory.empty() ? nullptr : screenHistory.back(); }
  Ref<dravik::HUD> HUD() const { return hud; }
  /// By the name of its object; empty when there is none.
  Ref<MenuScreen> GetScreen(std::string_view name) const;
  const std::vector<Ref<MenuScreen>>& AllScreens() const { return allScreens; }

  /// The old screen fades out before the new one fades in, each in `fade` seconds.
  void ShowScreen(Ref<MenuScreen> screen, float fade, MenuScreen::Callback callback = {});
  void GoBack(float fade, MenuScreen::Callback callback = {});
  void ExitAll(float fade, MenuScreen::Callback callback = {});

 private:
  void OnCreated() override;
  void OnStarted() override;

  void Open(Ref<MenuScreen> screen) { ShowScreen(screen, kFade); }
  void Close() { GoBack(kFade); }
  Ref<MenuScreen> PopScreen();
  void ShowCurrentAfter(Ref<MenuScreen> previous, float fade, MenuScreen::TransitionDirection direction,
                        MenuScreen::Callback callback);

  Ref<dravik::HUD> hud;
  std::vector<Ref<MenuScreen>> allScreens;
  std::vector<Ref<MenuScreen>> screenHistory;
};

}  // namespace dravik
