/*
 * Opens and closes the credits, statistics, rating and quit windows. The first three are screens
 * shown through menuSystem, while the quit window is an object switched together with the main
 * menu and the time scale. Answers about rating are stored in preferences, from which
 * MayAskForRating decides whether to ask again.
 */
#include "core/game_manager.h"
#include "device/settings.h"
#include "device/web.h"
#include "engine/runtime/app.h"
#include "engine/scene/type.h"
#include "engine/storage/prefs.h"
#include "hero/player_control.h"
#include "meta/home/rating.h"
#include "meta/menus/menu_screen.h"
#include "meta/menus/menu_system.h"
#include "services/sdk/vsdk_admob.h"
#include "services/vad.h"

namespace dravik {

void GameManager::DescribeWindows(Type<GameManager>& type) {
  type.Field("mainMenuBackgroundGo", &GameManager::mainMenuBackgroundGo);
  type.Method("ShowGameCredits", &GameManager::ShowGameCredits)
      .Method("CloseGameCredits", &GameManager::CloseGameCredits);
  type.Method("ShowStatsWindow", &GameManager::ShowStatsWindow)
      .Method("HideStatsWindow", &GameManager::HideStatsWindow);
  type.Method("UIShowRateUsPop", &GameManager::UIShowRateUsPop).Method("ButtonRateUsOK", &GameManager::ButtonRateUsOK);
  type.Method("ButtonRateUsLater", &GameManager::ButtonRateUsLater);
  type.Method("ButtonRateUsNever", &GameManager::ButtonRateUsNever);
  type.Method("DonotQuitGame", &GameManager::DonotQuitGame).Method("QuitGame", &GameManager::QuitGame);
  type.Method("ShowControlSetup", &GameManager::ShowControlSetup);
}

void GameManager::ShowGameCredits() {
  menuSystem->ShowScreen(creditsMenu, kScreenFade);
  TDLog_Homescreen("Game_Credits_On");
}

void GameManager::CloseGameCredits() {
  // Credits lead back to the settings, unlike the statistics, which return to the main menu.
  UIShowSettingsWindow();
  TDLog_Homescreen("Game_Credits_Off");
}

void GameManager::ShowStatsWindow() {
  menuSystem->ShowScreen(statsMenu, kScreenFade);
  TDLog_Homescreen("Profile_On");
}

void GameManager::HideStatsWindow() {
  menuSystem->ShowScreen(mainMenu, kScreenFade);
  TDLog_Homescreen("Profile_Off");
}

void GameManager::UIShowRateUsPop() { menuSystem->ShowScreen(rateUsMenu, kScreenFade); }

void GameManager::ButtonRateUsOK() {
  // Set before the call below, whose save then covers both keys. That call also closes the popup,
  // so the link is opened last.
  Prefs::SetBool(kRatedKey, true);
  ButtonRateUsNever();
  device::OpenLink(device::Settings::Current().ratingAddress + VSDKAdmob::Util::getGamePackage());
}

void GameManager::ButtonRateUsLater() {
  // MayAskForRating already takes a missing value as true, so this answer leaves the question
  // open.
  Prefs::SetBool(kRateLaterKey, true);
  // An answer touches no coins, which would have saved it, and a killed game would ask again.
  Prefs::SaveAtEndOfFrame();
  menuSystem->GoBack(kScreenFade);
}

void GameManager::ButtonRateUsNever() {
  // A stored false is enough for MayAskForRating to refuse, even when the game was never rated.
  Prefs::SetBool(kRateLaterKey, false);
  Prefs::SaveAtEndOfFrame();
  menuSystem->GoBack(kScreenFade);
}

void GameManager::ToggleQuitWindow() {
  // Read once before anything changes, because the time scale, the window and the main menu must
  // all follow the same answer. Closing sets the scale to 1, whatever it was before the window
  // opened.
  const bool opens = !quitWindow->IsActive();
  Time::SetScale(opens ? 0 : 1);
  quitWindow->SetActive(opens);
  mainMenu->Object().SetActive(!opens);
  if (opens) VAD::instance->ShowExitAd();
}

void GameManager::DonotQuitGame() {
  TDLog_uploadEventsTD();
  // Without this test, a call while the window is closed would open it and stop the game's time.
  if (quitWindow->IsActive()) ToggleQuitWindow();
}

void GameManager::QuitGame() { App::Quit(); }

void GameManager::ShowControlSetup() {
  // Where isMacDesktop is unset, this only hides the menu background; otherwise the game is
  // started first and the car's speed set after.
  if (!device::Settings::Current().isMacDesktop) return mainMenuBackgroundGo->SetActive(false);
  OnStartGamePressed();
  player->SetCarSpeed();
}

}  // namespace dravik
