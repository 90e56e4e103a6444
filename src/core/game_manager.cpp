/*
 * Holds the game's state and steers it through startup, frames, the back key and changes of focus.
 * OnCreated publishes the instance that the static state methods work on, and OnStarted then
 * prepares the screens and schedules the entry into the menus. During a pause, stateBeforePause
 * keeps the state beneath it, so a boss fight can begin behind the pause. The back key and the
 * loss of focus both pause through PauseGame and have to deal with a resume countdown, held in
 * waitCountEnum.
 */
#include "core/game_manager.h"

#include "core/gstrings.h"
#include "core/level/level_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/render/environment.h"
#include "engine/runtime/app.h"
#include "engine/scene/type.h"
#include "engine/storage/prefs.h"
#include "engine/ui/label.h"
#include "engine/ui/opacity_group.h"
#include "hero/player_control.h"
#include "hero/powers/boost_control.h"
#include "meta/daily/date_time_manager.h"
#include "meta/daily/got_it_window_control.h"
#include "meta/hud/coin_text.h"
#include "meta/hud/hud.h"
#include "meta/menus/menu_system.h"
#include "meta/popups/info_popup.h"

namespace dravik {

void GameManager::Describe(Type<GameManager>& type) {
  type.GoesFirst(1);
  // Required references are used without a test for null, as player is in OnStarted and menuSystem
  // in CloseCurrentScreen. The optional textFPS and cheatGRP are tested before use.
  type.Field("levelManager", &GameManager::levelManager).Required();
  type.Field("player", &GameManager::player).Required();
  type.Field("menuSystem", &GameManager::menuSystem).Required();
  type.Field("_boostControl", &GameManager::_boostControl).Required();
  type.Field("coinText", &GameManager::coinText).Required();
  type.Field("infoPopup", &GameManager::infoPopup).Required();
  type.Field("textFPS", &GameManager::textFPS);
  type.Field("canvasGo", &GameManager::canvasGo)
      .Field("quitWindow", &GameManager::quitWindow)
      .Field("cheatGRP", &GameManager::cheatGRP)
      .State("gameState", &GameManager::gameState)
      .State("deviceFPS", &GameManager::deviceFPS)
      .State("isPowersActive", &GameManager::isPowersActive)
      .State("isPumoEnabled", &GameManager::isPumoEnabled)
      .State("hitObject", &GameManager::hitObject)
      .State("cacheTimeScale", &GameManager::cacheTimeScale)
      .Property("GameState", &GameManager::GameState)
      .Property("CurrentState", &GameManager::CurrentState)
      .Property("Player", &GameManager::Player)
      .Property("LevelManager", &GameManager::LevelManager)
      .Property("MenuSystem", &GameManager::MenuSystem)
      .Property("boostControl", &GameManager::boostControl)
      .Property("HitObject", &GameManager::HitObject, &GameManager::SetHitObject)
      .Property("CanvasTransform", &GameManager::CanvasTransform)
      .Property("LeftCoins", &GameManager::LeftCoins)
      .Property("Powerups", &GameManager::Powerups)
      .Method("SetCursorLocation", &GameManager::SetCursorLocation)
      .Method("SetGameState", &GameManager::SetGameState)
      .Method("PowerUpActive", &GameManager::PowerUpActive)
      .Method("Reset", &GameManager::Reset)
      .Method("ShowUAD", &GameManager::ShowUAD);
  DescribeRun(type);
  DescribePause(type);
  DescribeHome(type);
  DescribeTutorial(type);
  DescribeScreens(type);
  DescribeRevive(type);
  DescribeCredits(type);
  DescribeFriends(type);
  DescribePowers(type);
  DescribeDifficulty(type);
  DescribeAnalytics(type);
  DescribeServices(type);
  DescribeStore(type);
  DescribeMissions(type);
  DescribeGifts(type);
  DescribeBank(type);
  DescribeWindows(type);
}

// While paused, Playing and Boss go to stateBeforePause: a boss that arrives then leaves gameState
// at Paused but makes IsInBossFight true. Other states, such as Dead, replace the pause at once.
// It follows that SetGameState(Playing) cannot end a pause.
void GameManager::SetGameState(GAMESTATE state) {
  const bool ofPlay = state == GAMESTATE::Playing || state == GAMESTATE::Boss;
  (ofPlay && instance->gameState == GAMESTATE::Paused ? instance->stateBeforePause : instance->gameState) = state;
}

bool GameManager::IsInBossFight() {
  return (GameState() == GAMESTATE::Paused ? instance->stateBeforePause : GameState()) == GAMESTATE::Boss;
}

void GameManager::OnCreated() {
  // Set first, because the static methods reach the state through it.
  instance = this;
  FindPools();
  bigEnemiesKilledCount = Prefs::GetInt(GStrings::BigEnemiesKilledCount);
  Prefs::SetInt("Firstlaunch_Splash_Screen_Open", 1);
  Prefs::SetInt("Firstlaunch_User", 1);
  targetDistance = RecordDistance();
  // The record is checked from a moment before the start chain sets this.
  brokenRecord = targetDistance == 0;
  App::SetKeepsScreenAwake(true);
  App::SetTargetFrameRate(kMenuFrameRate);
  // Play calls App::SetDebugBuild before Game::Start loads the scene, so the answer is already
  // settled here.
  if (cheatGRP && !App::IsDebugBuild()) cheatGRP->Destroy();
}

void GameManager::OnEnabled() { Restart(SetDifficultyEnum, TickDifficulty()); }

void GameManager::OnStarted() {
  HUD::showingTut = GStrings::ShowTutorial;
  PrepareScreens();
  Environment::SetGlobal("_CurveStrength", 0);
  Environment::SetGlobal("_CurveSide", 0);
  countSource = Object().Add<AudioSource>();
  SumDifficultyDurations();
  StartPatternWalks();
  ResetWeaponMarks();
  if (DateTimeManager::IsSameDay()) willShowDailyBonusMenu = false;
  // Called by name, so the compiler does not notice if the method is renamed without this string.
  Schedule("OnEnterStateMenus", 0);
  TDLog_Homescreen("Homescreenopened");
  player->BtnDriveInput();
  textTotalCoins->SetNumber(TotalCredits());
  ManageFreeGiftButtonVisibility();
}

// FindScreens runs before the fade and the store are touched. The store is shown and hidden within
// one call, so no frame is drawn with it open.
void GameManager::PrepareScreens() {
  FindScreens();
  screenFade->SetAlpha(0);
  // Gifts refresh the store's rows, so it has to exist before it is first opened.
  storeMenu->Object().SetActive(true);
  storeMenu->Object().SetActive(false);
}

// The record is checked in Playing alone, not in a boss fight, but the back key is handled in
// every state. In a release build the && skips Sample, so no rate is measured.
void GameManager::OnFrame() {
  if (gameState == GAMESTATE::Playing) {
    CheckRecord();
    if (App::IsDebugBuild() && frameRate.Sample()) ShowFrameRate();
  }
  if (Input::WasPressed(Key::Back)) HandleBackKey();
}

// deviceFPS is updated even without a label. The colour goes by the exact rate and the text by the
// rounded one: 29.6 reads "30 FPS" yet is yellow, while 30 is green.
void GameManager::ShowFrameRate() {
  deviceFPS = frameRate.FramesPerSecond();
  if (!textFPS) return;
  constexpr float kPoorRate = 10, kFairRate = 30;
  constexpr Color kRed{1, 0, 0}, kYellow{1, 1, 0}, kGreen{0, 1, 0};
  textFPS->SetText(fmt::format("{:.0f} FPS", deviceFPS));
  textFPS->SetColor(deviceFPS < kPoorRate ? kRed : deviceFPS < kFairRate ? kYellow : kGreen);
}

// In play, a press pauses, or does nothing until TutGifted is set. After a crash the first test
// fails, so the press goes to the open screen. While paused, it turns a running countdown back
// into the pause menu, and otherwise resumes.
void GameManager::HandleBackKey() {
  if (IsInPlay() && !HasCrashed()) {
    if (Prefs::GetBool(GStrings::TutGifted)) PauseGame();
  } else if (gameState != GAMESTATE::Paused) {
    CloseCurrentScreen();
  } else if (waitCountEnum.IsSet() && Time::Scale() == 1) {
    // The new time scale holds from the next frame: in this one the countdown could still end under the pause menu.
    // The resume starts it again.
    HideCountDown();
    ShowPauseMenu();
  } else {
    HideCountDown();
    ResumeGame();
  }
}

// Screens leave by their own routes, so that the work tied to closing them is done too.
// ClickIfActive tells whether it found an active button, which lets the restart menu try a second
// one. A screen that is not listed ignores the key.
void GameManager::CloseCurrentScreen() {
  const Ref<MenuScreen> screen = menuSystem->CurrentScreen();
  if (!screen) return;
  if (screen == restartMenu) {
    // During a free revive or the record's banner neither is there: leaving then would skip the results' pay.
    if (!ClickIfActive("RestartMenu/Revive/ButtonClose")) ClickIfActive("RestartMenu/Crash/CrashGRP/ButtonHome");
  } else if (screen == settingsMenu) {
    UIHideSettingsWindow();
  } else if (screen == storeMenu) {
    ClickIfActive("StoreMenu/BackButton");
  } else if (screen == mainMenu) {
    ToggleQuitWindow();
  } else if (screen == bankMenu) {
    UICloseBank();
  } else if (screen == creditsMenu) {
    CloseGameCredits();
  } else if (screen == statsMenu) {
    HideStatsWindow();
  } else if (screen == skipObjectivesMenu) {
    HideSkipObjectivePop();
  } else if (screen == InsufficientCoinMenu) {
    HideNotEnoughCoinsPop();
  } else if (screen == rateUsMenu) {
    ButtonRateUsLater();
  } else if (screen == dailyBonusMenu) {
    HideDailyBonusMenu();
    if (GotItWindowControl::instance) GotItWindowControl::instance->WindowGo();
  }
}

// In a menu at scale 1, losing the focus stores 1 and sets 0; the return restores 1 and raises
// OnFocusReturned. In a run the state is Paused by the time of the return, so the scale stays 0
// and no event is raised. An unpaused boss fight is left alone, as is the time before TutGifted is
// set.
void GameManager::OnFocusChanged(bool hasFocus) {
  if (gameState == GAMESTATE::Boss || !Prefs::GetBool(GStrings::TutGifted)) return;
  if (hasFocus) {
    const bool isPaused = gameState == GAMESTATE::Paused;
    // The saved scale serves one return only: an old 0 would freeze a later run for good.
    const float saved = std::exchange(cacheTimeScale, 1.f);
    Time::SetScale(isPaused ? 0 : saved);
    // A resume countdown that the loss of focus interrupted gives way to the pause menu.
    if (isPaused && waitCountEnum.IsSet()) ShowPauseMenu();
    // The exchange clears the flag even when the game is paused, so a later return cannot raise
    // the event for an old pause.
    if (std::exchange(pausedByFocus, false) && !isPaused) OnFocusReturned.Raise();
  } else if (gameState == GAMESTATE::AboutToPlay || gameState == GAMESTATE::Dead) {
    Time::SetScale(cacheTimeScale);
  } else {
    DateTimeManager::KeepFirstDate();
    // Read before the scale is set to 0, or the return would bring back a stopped game.
    cacheTimeScale = Time::Scale();
    Time::SetScale(0);
    pausedByFocus = true;
    PauseGame();
    TDLog_uploadEventsTD();
  }
}

void GameManager::OnQuit() {
  DateTimeManager::KeepFirstDate();
  Prefs::Save();
  TDLog_Homescreen("App_abandon");
  MarkFirstRunDone();
}

}  // namespace dravik
