#include "core/game_manager.h"

#include "core/gstrings.h"
#include "core/level/level_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/render/environment.h"
#include "engine/runtime/app.h"
#include "engine/scene/type.h"
#include "engine/storage/prefs.h"
#include "hero/player_control.h"
#include "hero/powers/boost_control.h"

namespace dravik {

void GameManager::Describe(Type<GameManager>& type) {
  type.GoesFirst(1);
  type.Field("levelManager", &GameManager::levelManager).Required();
  type.Field("player", &GameManager::player).Required();
  // LATER(MenuSystem): type.Field("menuSystem", &GameManager::menuSystem).Required();
  type.Field("_boostControl", &GameManager::_boostControl).Required();
  // LATER(CoinText): type.Field("coinText", &GameManager::coinText).Required();
  // LATER(InfoPopup): type.Field("infoPopup", &GameManager::infoPopup).Required();
  // LATER(Label): type.Field("textFPS", &GameManager::textFPS);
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
      .Method("SetGameState", &GameManager::SetGameState)
      .Method("PowerUpActive", &GameManager::PowerUpActive)
      .Method("Reset", &GameManager::Reset)
      .Method("ShowUAD", &GameManager::ShowUAD);
  DescribeRun(type);
  DescribePause(type);
  DescribeHome(type);
  DescribeCredits(type);
  DescribeFriends(type);
  DescribePowers(type);
  DescribeDifficulty(type);
  DescribeAnalytics(type);
  DescribeServices(type);
}

bool GameManager::IsInBossFight() {
  return (GameState() == GAMESTATE::Paused ? instance->stateBeforePause : GameState()) == GAMESTATE::Boss;
}

void GameManager::OnCreated() {
  instance = this;
  FindPools();
  bigEnemiesKilledCount = Prefs::GetInt(GStrings::BigEnemiesKilledCount);
  Prefs::SetInt("Firstlaunch_Splash_Screen_Open", 1);
  Prefs::SetInt("Firstlaunch_User", 1);
  targetDistance = RecordDistance();
  App::SetTargetFrameRate(kMenuFrameRate);
  if (cheatGRP && !App::IsDebugBuild()) cheatGRP->Destroy();
}

void GameManager::OnEnabled() { Restart(SetDifficultyEnum, TickDifficulty()); }

void GameManager::OnStarted() {
  // LATER(HUD): HUD::showingTut = GStrings::ShowTutorial;
  PrepareScreens();
  Environment::SetGlobal("_CurveStrength", 0);
  Environment::SetGlobal("_CurveSide", 0);
  countSource = Object().Add<AudioSource>();
  SumDifficultyDurations();
  StartPatternWalks();
  ResetWeaponMarks();
  // LATER(DateTimeManager): if (the stored last date is today) willShowDailyBonusMenu = false;
  Schedule("OnEnterStateMenus", 0);
  TDLog_Homescreen("Homescreenopened");
  player->BtnDriveInput();
  // LATER(MainMenu): the home screen's coin text shows TotalCredits()
  // LATER(DailyBonus): start the free-gift button routine
  // LATER(HealthManager): if (!GStrings::ShowTutorial) refresh the home screen's hit-point rank text
}

void GameManager::PrepareScreens() {
  // LATER(MenuSystem): mainMenu = menuSystem->GetScreen("MainMenu"); likewise "PauseMenu" "RestartMenu" "StoreMenu"
  // "DailyBonusGRP" "BankMenu" "SettingsButtonsGRP" "WindowGameCredits" "Stats Window" "SkipMissionsWindow"
  // "InsufficientCoinMenu" "RateUsPop" LATER(OpacityGroup): screenFade->SetAlpha(0); LATER(StoreMenu): switch the store
  // screen on, its child "ShopItems" on and off, and the screen off, so that its components are created
}

void GameManager::OnFrame() {
  if (gameState == GAMESTATE::Playing) {
    CheckRecord();
    if (App::IsDebugBuild() && frameRate.Sample()) ShowFrameRate();
  }
  if (Input::WasPressed(Key::Back)) HandleBackKey();
}

void GameManager::ShowFrameRate() {
  deviceFPS = frameRate.FramesPerSecond();
  // LATER(Label): textFPS shows fmt::format("{:.0f} FPS", deviceFPS), red below 10, yellow below 30, else green
}

void GameManager::HandleBackKey() {
  if (IsInPlay() && !HasCrashed()) {
    if (Prefs::GetBool(GStrings::TutGifted)) PauseGame();
  } else if (gameState != GAMESTATE::Paused) {
    CloseCurrentScreen();
  } else if (waitCountEnum.IsSet() && Time::Scale() == 1) {
    ShowPauseMenu();
  } else {
    HideCountDown();
    ResumeGame();
  }
}

void GameManager::CloseCurrentScreen() {
  // LATER(MenuSystem): by menuSystem->CurrentScreen(): restart menu (click "RestartMenu/Revive/ButtonClose" or
  // "RestartMenu/Crash/CrashGRP/ButtonHome"), settings LATER(StoreMenu): by the current screen: store, home (quit
  // window, exit ad), bank, credits, stats, skip missions, not enough coins, rate us, daily bonus
}

void GameManager::OnFocusChanged(bool hasFocus) {
  if (gameState == GAMESTATE::Boss || !Prefs::GetBool(GStrings::TutGifted)) return;
  if (hasFocus) {
    const bool isPaused = gameState == GAMESTATE::Paused;
    // The saved scale serves one return only: an old 0 would freeze a later run for good.
    const float saved = std::exchange(cacheTimeScale, 1.f);
    Time::SetScale(isPaused ? 0 : saved);
    if (isPaused && waitCountEnum.IsSet()) ShowPauseMenu();
    if (std::exchange(pausedByFocus, false) && !isPaused) OnFocusReturned.Raise();
  } else if (gameState == GAMESTATE::AboutToPlay || gameState == GAMESTATE::Dead) {
    Time::SetScale(cacheTimeScale);
  } else {
    // LATER(DateTimeManager): DateTimeManager::SetLastDate();
    cacheTimeScale = Time::Scale();
    Time::SetScale(0);
    pausedByFocus = true;
    PauseGame();
    TDLog_uploadEventsTD();
  }
}

void GameManager::OnQuit() {
  // LATER(DateTimeManager): DateTimeManager::SetLastDate();
  Prefs::Save();
  TDLog_Homescreen("App_abandon");
  MarkFirstRunDone();
}

}  // namespace dravik
