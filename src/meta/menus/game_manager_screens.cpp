/*
 * The part of GameManager that opens and closes menus, shows short messages and handles the sound
 * switches. FindScreens fetches the pages from the menu system by scene name, and the other
 * methods work with those stored references. Changes of page mostly go through
 * MenuSystem::ShowScreen, which records them in its history, whereas OffAllScreens and
 * HideMainMenu switch objects off directly and leave the history alone. Messages go through one
 * shared info popup, and the switches store their preference before they act on it.
 */
#include "core/game_manager.h"
#include "core/gstrings.h"
#include "core/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/scene/type.h"
#include "engine/storage/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/opacity_group.h"
#include "engine/ui/toggle.h"
#include "meta/menus/menu_system.h"
#include "meta/popups/info_popup.h"
#include "meta/popups/not_connected.h"
#include "meta/popups/popup.h"
#include "meta/popups/win_menu.h"

namespace dravik {
namespace {

constexpr float kInfoSeconds = 2, kInfoFade = 0.3f;
constexpr float kSpeedSeconds = 0.5f, kSpeedFade = 0.1f;
constexpr float kMusicOffFade = 0.25f;

// The popup may have been switched off, for instance by ShowMainMenuScreen, so it is activated
// before a message is handed to it.
InfoPopup& ActiveInfoPopup() {
  GameManager::instance->infoPopup->Object().SetActive(true);
  return *GameManager::instance->infoPopup;
}

}  // namespace

void GameManager::DescribeScreens(Type<GameManager>& type) {
  type.Field("winMenu", &GameManager::winMenu).Required();
  type.Field("notConnectedPop", &GameManager::notConnectedPop).Required();
  type.Field("daySelectionMenu", &GameManager::daySelectionMenu)
      .State("mainMenu", &GameManager::mainMenu)
      .State("pauseMenu", &GameManager::pauseMenu)
      .State("restartMenu", &GameManager::restartMenu)
      .State("storeMenu", &GameManager::storeMenu)
      .State("dailyBonusMenu", &GameManager::dailyBonusMenu)
      .State("bankMenu", &GameManager::bankMenu)
      .State("settingsMenu", &GameManager::settingsMenu)
      .State("creditsMenu", &GameManager::creditsMenu)
      .State("statsMenu", &GameManager::statsMenu)
      .State("skipObjectivesMenu", &GameManager::skipObjectivesMenu)
      .State("InsufficientCoinMenu", &GameManager::InsufficientCoinMenu)
      .State("rateUsMenu", &GameManager::rateUsMenu)
      .Method("GetScreen", &GameManager::GetScreen)
      .Method("OffAllScreens", &GameManager::OffAllScreens)
      .Method("HideMainMenu", &GameManager::HideMainMenu)
      .Method("ShowMainMenuScreen", &GameManager::ShowMainMenuScreen)
      .Method("ButtonShowDaySelection", &GameManager::ButtonShowDaySelection)
      .Method("ShowInfo", &GameManager::ShowInfo)
      .Method("ShowSpeed", &GameManager::ShowSpeed)
      .Method("ShowBossLostWindow", &GameManager::ShowBossLostWindow)
      .Method("ShowMissionCompleteWindow", &GameManager::ShowMissionCompleteWindow)
      .Method("UIShowSettingsWindow", &GameManager::UIShowSettingsWindow)
      .Method("UIHideSettingsWindow", &GameManager::UIHideSettingsWindow)
      .Method("ToggleMusic", &GameManager::ToggleMusic)
      .Method("ToggleSFX", &GameManager::ToggleSFX);
}

// The names are those of the scene objects and must match exactly, since MenuSystem::GetScreen
// gives an empty reference for an unknown one. It searches the list that MenuSystem::OnCreated
// fills, so this has to run after that.
void GameManager::FindScreens() {
  mainMenu = menuSystem->GetScreen("MainMenu");
  pauseMenu = menuSystem->GetScreen("PauseMenu");
  restartMenu = menuSystem->GetScreen("RestartMenu");
  storeMenu = menuSystem->GetScreen("StoreMenu");
  dailyBonusMenu = menuSystem->GetScreen("DailyBonusGRP");
  bankMenu = menuSystem->GetScreen("BankMenu");
  settingsMenu = menuSystem->GetScreen("SettingsButtonsGRP");
  creditsMenu = menuSystem->GetScreen("WindowGameCredits");
  statsMenu = menuSystem->GetScreen("Stats Window");
  skipObjectivesMenu = menuSystem->GetScreen("SkipMissionsWindow");
  InsufficientCoinMenu = menuSystem->GetScreen("InsufficientCoinMenu");
  rateUsMenu = menuSystem->GetScreen("RateUsPop");
}

// The keys are the member names, not the scene names: "pauseMenu" is found here, but "PauseMenu"
// is not. Any other key, such as "bankMenu", gives the main menu, so a misspelt key goes
// unnoticed.
Ref<MenuScreen> GameManager::GetScreen(std::string_view screen) const {
  if (screen == "pauseMenu") return pauseMenu;
  if (screen == "restartMenu") return restartMenu;
  if (screen == "storeMenu") return storeMenu;
  if (screen == "daySelectionMenu") return daySelectionMenu;
  if (screen == "dailyBonusMenu") return dailyBonusMenu;
  return mainMenu;
}

// The result tells whether the button was clicked. The path is looked up from the canvas and must
// exist, because an absent button is not checked for.
bool GameManager::ClickIfActive(std::string_view path) const {
  const Ref<SceneObject> button = canvasGo->Find(path);
  if (!button->IsActiveInScene()) return false;
  button->Get<Button>()->Click();
  return true;
}

void GameManager::OffAllScreens() {
  for (const Ref<MenuScreen>& screen : menuSystem->AllScreens()) {
    screen->Object().SetActive(false);
    // A later Show with a fade starts from the current opacity, so a page left at 1 would slide in
    // without fading.
    screen->CanvasGroup()->SetAlpha(0);
  }
}

// Takes effect at once, with no fade and no callback.
void GameManager::HideMainMenu() {
  mainMenu->Object().SetActive(false);
  storeMenu->Object().SetActive(false);
}

void GameManager::ShowMainMenuScreen() {
  // The store and the popup are switched off directly, so neither lingers over the main menu while
  // it fades in.
  instance->storeMenu->Object().SetActive(false);
  instance->infoPopup->Object().SetActive(false);
  instance->menuSystem->ShowScreen(instance->mainMenu, kScreenFade);
}

void GameManager::ButtonShowDaySelection() { menuSystem->ShowScreen(daySelectionMenu, kScreenFade); }

void GameManager::ShowInfo(std::string_view msg) { ActiveInfoPopup().ShowMessage(msg, kInfoSeconds, kInfoFade); }

void GameManager::ShowSpeed(std::string_view msg) { ActiveInfoPopup().SpeedMessage(msg, kSpeedSeconds, kSpeedFade); }

// The caller picks the timing here, unlike ShowInfo and ShowSpeed, which use fixed times.
void GameManager::ShowCountdown(std::string_view msg, float duration, float fadeTime) {
  ActiveInfoPopup().ShowCountdown(msg, duration, fadeTime);
}

void GameManager::ShowBossLostWindow() { winMenu->Show(MenuType::BEAT_BOSS); }

void GameManager::ShowMissionCompleteWindow() { winMenu->Show(MenuType::MISSION_COMPLETE); }

void GameManager::UIShowSettingsWindow() {
  menuSystem->ShowScreen(settingsMenu, kScreenFade);
  // Restart drops an earlier wait, so opening the page twice quickly does not leave two routines
  // that each set the trigger.
  Restart(settingsCome, DelaySettingsCome());
}

Routine GameManager::DelaySettingsCome() {
  const Ref<Animator> shutter = settingsMenu->Get<Animator>();
  // ShowScreen first lets the previous page fade out and activates the settings afterwards, so the
  // shutter can still be inactive at this point.
  co_await WaitUntilActive(shutter);
  shutter->SetTrigger(GStrings::COME);
}

void GameManager::UIHideSettingsWindow() {
  const Ref<Animator> shutter = settingsMenu->Get<Animator>();
  // If the page is closed before its shutter became active, the waiting routine would otherwise
  // set the trigger later. The same trigger serves for opening and closing, so a stray one would
  // move the shutter the wrong way.
  Stop(settingsCome);
  if (shutter->IsActiveAndEnabled()) shutter->SetTrigger(GStrings::COME);
  // The main menu is pushed as a new entry and not returned to, so the history then reads main
  // menu, settings, main menu.
  menuSystem->ShowScreen(mainMenu, kScreenFade);
}

void GameManager::ToggleMusic(Ref<Toggle> toggle) {
  Prefs::SetBool(GStrings::IsMusicOn, toggle->IsOn());
  // A switch touches no coins, which would have saved it, and a killed game would forget it.
  Prefs::SaveAtEndOfFrame();
  if (toggle->IsOn()) {
    SoundManager::PlayMusic();
  } else {
    // Switching off fades the music out over a quarter of a second.
    SoundManager::PauseMusic(kMusicOffFade);
  }
  TDLog_Homescreen(toggle->IsOn() ? "Music_On" : "Music_Off");
}

void GameManager::ToggleSFX(Ref<Toggle> toggle) {
  Prefs::SetBool(GStrings::IsSFXOn, toggle->IsOn());
  Prefs::SaveAtEndOfFrame();
  // Raised after the preference is written, so a listener that reads the preference finds the new
  // value.
  OnSFXStateToggled.Raise(toggle->IsOn());
  TDLog_Homescreen(toggle->IsOn() ? "SFX_On" : "SFX_Off");
}

}  // namespace dravik
