/*
 * Brings the game from a run back to the menus. RestartHome and RestartGame both clear the run
 * with LeaveRun and then set up the menus with OnEnterStateMenus, the first after a delay and the
 * second at once, going on to the store. GamePauseHome banks the coins and resets the hero and the
 * road, but opens no screen itself.
 */
#include "core/game_manager.h"
#include "core/gstrings.h"
#include "core/level/level_manager.h"
#include "core/sound_manager.h"
#include "core/tween/simple_tweener.h"
#include "engine/runtime/app.h"
#include "engine/scene/type.h"
#include "engine/storage/prefs.h"
#include "engine/ui/opacity_group.h"
#include "hero/player_control.h"
#include "hero/player_health.h"
#include "hero/powers/powerup_manager.h"
#include "meta/home/select_item.h"
#include "meta/hud/hud.h"
#include "meta/menus/menu_system.h"
#include "meta/popups/info_popup.h"
#include "meta/results/restart_menu.h"
#include "meta/results/revive_buttons.h"
#include "services/vad.h"
#include "world/intro/intro_villains.h"
#include "world/villains/villain_manager.h"

namespace dravik {
namespace {

constexpr float kMenusDelay = 1;
constexpr float kFaderSeconds = 1;

}  // namespace

void GameManager::DescribeHome(Type<GameManager>& type) {
  type.Field("screenFade", &GameManager::screenFade).Required();
  type.State("willShowDaySelection", &GameManager::willShowDaySelection)
      .State("willShowDailyBonusMenu", &GameManager::willShowDailyBonusMenu)
      .Method("RestartHome", &GameManager::RestartHome)
      .Method("RestartGame", &GameManager::RestartGame)
      .Method("GamePauseHome", &GameManager::GamePauseHome)
      .Method("OnShowMainMenu", &GameManager::OnShowMainMenu)
      .Method("OnEnterStateMenus", &GameManager::OnEnterStateMenus);
}

void GameManager::RestartHome() {
  reviveNumber = 0;
  OnShowMainMenu();
  TDLog_End_Run();
  runType = "newgame";
  VAD::instance->ShowInterstitialAd("Home_GameOver");
}

void GameManager::OnShowMainMenu() {
  EndVexorBattle();
  LeaveRun();
  player->weakSpeed = 0;
  // Must come before Schedule, or it would cancel the menus' own call as well.
  CancelScheduled();
  Schedule("OnEnterStateMenus", kMenusDelay);
  levelManager->Reset(true);
  TDLog_Homescreen("Homescreenopened");
  // Only after LeaveRun, which still uses the popup to hide its countdown.
  infoPopup->Object().SetActive(false);
  Log::Info("OnShowMainMenu");
}

void GameManager::RestartGame() {
  levelManager->Reset(true);
  justLaunch = LastRun::PlayedAgain;
  reviveNumber = 0;
  ResetThisRaceFriendCount();
  RestartMenu::instance->HideRestartMenu();
  SelectItem::instance->SelectActivePavo();
  if (ReviveCoinCost::instance) ReviveCoinCost::instance->ResetAmount();
  VillainManager::instance->ResetCurrentVillainDistance();
  runType = "playagain";
  LeaveRun();
  OnEnterStateMenus();
  OnShowStorePressed();
  SelectFriendToRescue();
  VAD::instance->ShowInterstitialAd("Play_Again");
  TDLog_End_Run();
}

void GameManager::GamePauseHome() {
  VAD::instance->ShowRunEndAd();
  isRevived = false;
  justLaunch = LastRun::Ended;
  isPowersActive = false;
  // This way out does not pass through the results, so the run's coins are moved to the wallet
  // here.
  BankCredits();
  PowerupManager::CancelAllPowerups();
  player->Reset();
  levelManager->Reset(true);
  runType = "newgame";
}

// Ends the run's state without showing a menu. Both states become `Menu`, so no pause is left to
// resume, and time runs at full speed again after a pause or a tutorial standstill. The hero stays
// invincible until OnEnterStateMenus lifts it.
void GameManager::LeaveRun() {
  isRevived = false;
  player->Reset();
  IntroVillains::instance->HideVillain();
  VillainManager::instance->DravikDefeated();
  gameState = stateBeforePause = GAMESTATE::Menu;
  ResetDifficulty();
  player->SetInitialInvincibility(true);
  Time::SetScale(1);
  menuSystem->ExitAll(kScreenFade);
  pauseMenu->Hide(0, MenuScreen::TransitionDirection::Back, {});
  HideCountDown();
  Prefs::SetInt("First_Homescreen", 1);
  infoPopup->HideCountdown();
  ShowCountdown("", 0.01f, 0);
  UpdatePlayerStat();
  levelManager->SetRandomStartThemeIndex();
  VAD::singleRunAdReviveCount = 0;
  singleRunCoinReviveCount = 0;
}

void GameManager::OnEnterStateMenus() {
  PlayerHealth::HideHPSlider();
  // The tutorial replaces the menus altogether: nothing below runs, so the invincibility set by
  // LeaveRun is not lifted here.
  if (GStrings::ShowTutorial) return StartTutorial();
  if (Prefs::GetBool(GStrings::TutGifted) && tutorialCompletePop) tutorialCompletePop->Destroy();
  // A player who quit between the tutorial's last hint and its gift is still owed the gift.
  ShowTutorialCompleteWinodw();
  // The class may have changed since LeaveRun reset the difficulty, so it is worked out again
  // before FirstRow, which depends on it.
  GamePlayerID();
  difficulty = FirstRow();
  Time::SetScale(1);
  OnGameMenus.Raise();
  // OnShowMainMenu has cancelled the scheduled calls, the marker's timer among them, so the marker
  // is taken back here.
  CelebrateNewRecordDelete();
  ShowFirstScreen();
  SoundManager::SetMusicVolume(1);
  SoundManager::PlayMusic(SoundManager::kMenuMusic);
  creditMultiplier = 1;
  gameState = GAMESTATE::Menu;
  FadeOutScreen(kFaderSeconds);
  player->SetInitialInvincibility(false);
  menuSystem->HUD()->Hide();
  Start(DelayRateUs());
  PopulateHomeScreenMission();
}

// The exchange stands last, so the bonus flag is used up only when the other two conditions hold.
// With the gift taken, the first visit shows the bonus and clears the flag; the next finds it
// false, shows the home screen and sets `willShowDaySelection`, which holds the bonus back from
// then on.
void GameManager::ShowFirstScreen() {
  // One gift at a time: while the tutorial's is on offer, the daily bonus waits behind its button.
  const bool bonusIsDue =
      Prefs::GetBool(GStrings::TutGifted) && !willShowDaySelection && std::exchange(willShowDailyBonusMenu, false);
  if (!bonusIsDue) willShowDaySelection = true;
  menuSystem->ShowScreen(bonusIsDue ? dailyBonusMenu : mainMenu, kScreenFade);
}

// Fades from whatever opacity the screen has now. Switching the object off at the end makes later
// calls return at once, until something switches it on again.
void GameManager::FadeOutScreen(float seconds) {
  if (!screenFade->Object().IsActive()) return;
  const auto get = [this] { return screenFade->Alpha(); };
  const auto set = [this](float alpha) { screenFade->SetAlpha(alpha); };
  SimpleTweener::AddTween(get, set, 0.f, seconds)->OnCompleted([this] { screenFade->Object().SetActive(false); });
}

}  // namespace dravik
