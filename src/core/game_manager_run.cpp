/*
 * Takes a run from its start to its end and, on a revive, back into play. OnStartGame1 to
 * OnStartGame5 and OnStartGameReady form a chain in which each step schedules the next by name; a
 * revive enters at OnStartGame2. isRevived decides along the way what is reset and what carries
 * over. GameOut ends the run, notes in justLaunch how the next one must prepare its road, and
 * leads to the restart menu. Boss and Vexor fights switch state, music and sections in between.
 */
#include "core/game_manager.h"
#include "core/gstrings.h"
#include "core/helpers/persistent.h"
#include "core/level/level_manager.h"
#include "core/sound_manager.h"
#include "engine/runtime/app.h"
#include "engine/scene/type.h"
#include "engine/storage/prefs.h"
#include "hero/camera/cam_follow.h"
#include "hero/player_animation_control.h"
#include "hero/player_control.h"
#include "hero/powers/powerup_manager.h"
#include "meta/hud/coin_text.h"
#include "meta/hud/hud.h"
#include "meta/menus/menu_system.h"
#include "meta/popups/info_popup.h"
#include "meta/results/restart_menu.h"
#include "services/vad.h"
#include "world/intro/intro_villains.h"
#include "world/villains/villain_manager.h"

namespace dravik {
namespace {

constexpr float kStartStepSeconds = 1.5f;
constexpr float kLastStepSeconds = 0.5f;
constexpr float kDeathMenuDelay = 1;
constexpr int kBossReward = 500;

}  // namespace

void GameManager::DescribeRun(Type<GameManager>& type) {
  // Scripts know it as -1, 0 or 1.
  constexpr int kNoRun = static_cast<int>(LastRun::None);
  // Shifting by None's own number makes None read as 0; a script that writes 1 stores the value
  // just after None.
  type.Property(
      "justLaunch", [] { return static_cast<int>(instance->justLaunch) - kNoRun; },
      [](int value) { instance->justLaunch = static_cast<LastRun>(value + kNoRun); });
  // Schedule is given the start steps as text, so those names must match the ones registered here.
  type.State("isRevived", &GameManager::isRevived)
      .Property("IsRevived", &GameManager::IsRevived)
      .State("isVexorTerm", &GameManager::isVexorTerm)
      .State("runType", &GameManager::runType)
      .State("reviveNumber", &GameManager::reviveNumber)
      .State("singleRunCoinReviveCount", &GameManager::singleRunCoinReviveCount)
      .State("DodgeCount", &GameManager::DodgeCount)
      .State("CollectedZorin", &GameManager::CollectedZorin)
      .State("CollectedPumo", &GameManager::CollectedPumo)
      .State("CollectedBoost", &GameManager::CollectedBoost)
      .State("bombPurchased", &GameManager::bombPurchased)
      .State("trianglePurchased", &GameManager::trianglePurchased)
      .State("hammerPurchased", &GameManager::hammerPurchased)
      .Method("OnBoostGo", &GameManager::OnBoostGo)
      .Method("HideMenuSystem", &GameManager::HideMenuSystem)
      .Method("OnStartGame1", &GameManager::OnStartGame1)
      .Method("OnStartGame2", &GameManager::OnStartGame2)
      .Method("OnStartGame3", &GameManager::OnStartGame3)
      .Method("OnStartGame4", &GameManager::OnStartGame4)
      .Method("OnStartGame5", &GameManager::OnStartGame5)
      .Method("OnStartGameReady", &GameManager::OnStartGameReady)
      .Method("OnStartGamePressed", &GameManager::OnStartGamePressed)
      .Method("HasRevived", &GameManager::HasRevived)
      .Method("OnGameOver", &GameManager::OnGameOver)
      .Method("GameOver", &GameManager::GameOver)
      .Method("GameOut", &GameManager::GameOut)
      .Method("OnEnterStateDeath", &GameManager::OnEnterStateDeath)
      .Method("BossCome", &GameManager::BossCome)
      .Method("BossDied", &GameManager::BossDied)
      .Method("StartVexorBattle", &GameManager::StartVexorBattle)
      .Method("EndVexorBattle", &GameManager::EndVexorBattle)
      .Method("OnCarCheck", &GameManager::OnCarCheck);
}

void GameManager::OnBoostGo() {
  // The villain comes from here only when there is no video to show.
  if (VAD::instance->IsVideoAvailable()) return VAD::instance->ShowBoostModeAd();
  Log::Info("NoAds");
  IntroVillains::instance->VillainCome();
  player->RotateTowardsvillain();
}

void GameManager::HideMenuSystem() {
  GamePlayerID();
  player->Reset();
  ResetDifficulty();
  Time::SetScale(1);
  menuSystem->ExitAll(kScreenFade);
}

void GameManager::OnStartGame1() {
  storeMenu->Object().SetActive(false);
  ResetThisRaceFriendCount();
  SelectFriendToRescue();
  menuSystem->HUD()->ShowMissionPopup(PictureOfFriendToRescue());
  // From here to OnStartGameReady the waits add up to 4 x 1.5 + 0.5 = 6.5 seconds; a revive skips
  // the first of them.
  Schedule("OnStartGame2", kStartStepSeconds);
}

void GameManager::OnStartGame2() {
  OnGamePlaying.Raise();
  menuSystem->HUD()->Show();
  // A revived run keeps the marks of the weapons bought in it.
  if (!isRevived) ResetWeaponMarks();
  Schedule("OnStartGame3", kStartStepSeconds);
}

void GameManager::OnStartGame3() {
  if (!isRevived) {
    // The run's coins start afresh with its road: the hero rides, and collects, before the last start step.
    creditMultiplier = 1;
    creditsThisRace = bankedCredits = 0;
    // All three set the distance to zero and apply the theme again. With the tutorial due,
    // ResetRestart moves on a section after that and ResetJust before it.
    switch (justLaunch) {
      case LastRun::None: levelManager->ResetFast(); break;
      case LastRun::PlayedAgain: levelManager->ResetRestart(); break;
      case LastRun::Ended: levelManager->ResetJust(); break;
    }
  }
  // In a boss fight the state is left alone, here and in the next step.
  if (!IsInBossFight()) gameState = GAMESTATE::AboutToPlay;
  OnAboutToPlay.Raise();
  SoundManager::PlayMusic(SoundManager::kGameMusic);
  Schedule("OnStartGame4", kStartStepSeconds);
}

void GameManager::OnStartGame4() {
  if (!IsInBossFight()) {
    gameState = GAMESTATE::Playing;
    player->Object().SetActive(true);
  }
  PlayerAnimationControl::Revive();
  Schedule("OnStartGame5", kStartStepSeconds);
}

void GameManager::OnStartGame5() {
  CamFollow::instance->CurvedWorldReset();
  // The very first run has no record worth celebrating.
  brokenRecord = targetDistance == 0;
  hasShownBanner = false;
  CollectedZorin = CollectedPumo = CollectedBoost = DodgeCount = 0;
  // A revive continues the same run, so it uses up nothing and keeps the counts of this race.
  if (!isRevived) {
    ReducePavoUsesLeft();
    Prefs::SetInt(GStrings::ThisRaceGorillaCount, 0);
    Prefs::SetInt("DeadSkarnCountThisRace", 0);
    menuSystem->HUD()->ShowFast();
  }
  coinText->UpdateCoinText(creditsThisRace);
  // A revive inside a boss fight has to bring the boss in again.
  if (isRevived && IsInBossFight()) BossCome();
  Schedule("OnStartGameReady", kLastStepSeconds);
}

void GameManager::OnStartGameReady() {
  infoPopup->Object().SetActive(true);
  Time::SetScale(1);
  App::SetTargetFrameRate(kPlayFrameRate);
}

void GameManager::OnStartGamePressed() {
  infoPopup->Object().SetActive(false);
  Time::SetScale(1);
  OnStartGame2();
}

void GameManager::ResetWeaponMarks() {
  bombPurchased = trianglePurchased = hammerPurchased = "none";
  HUD::ResetUsedWeapons();
}

void GameManager::ReducePavoUsesLeft() {
  Prefs::AddInt(std::string(Prefs::GetString(GStrings::ActiveDravikName)) + "_Uses_Left", -1);
}

// Rejoins the run through the start chain and starts the countdown beside it. isRevived must be
// set before OnStartGamePressed, which runs OnStartGame2 at once and so reads it.
void GameManager::HasRevived() {
  PlayerAnimationControl::ResetTriggers();
  // With the main menu showing there is no run to rejoin, so nothing is started or counted.
  if (menuSystem->CurrentScreen() == mainMenu) return;
  isRevived = true;
  isPowersActive = false;
  // The hero decides on his seconds of grace as the run starts, before the countdown would grant them.
  player->SetInitialInvincibility(true);
  OnStartGamePressed();
  CountDownStart();
  menuSystem->HUD()->Show();
  Prefs::AddInt("PlayerReviveCount");
  PlayerAnimationControl::Revive();
}

// Adds the record to what GameOut does, and sets it before GameOut changes the state.
void GameManager::GameOver() {
  PowerupManager::CancelAllPowerups();
  SetRecordDistance();
  GameOut();
}

void GameManager::GameOut() {
  App::SetTargetFrameRate(kMenuFrameRate);
  PowerupManager::CancelAllPowerups();
  infoPopup->Object().SetActive(false);
  isPowersActive = false;
  // The next new run then prepares its road with ResetJust.
  justLaunch = LastRun::Ended;
  // A death in a boss fight gives Boss rather than Dead; OnStartGame5 asks about the fight again
  // on a revive.
  gameState = IsInBossFight() ? GAMESTATE::Boss : GAMESTATE::Dead;
  stateBeforePause = GAMESTATE::Menu;
  player->playerState = PlayerState::Dead;
  ++Persistent::deathCountForRateUs;
  menuSystem->HUD()->Hide();
  SoundManager::PauseMusic(kCrashMusicFade);
  Schedule("OnEnterStateDeath", kDeathMenuDelay);
  OnGameOut.Raise();
  // CountDown gives up by itself on Dead, Menu and GameOver but not on Boss, so a countdown in a
  // boss fight has to be stopped here.
  HideCountDown();
  player->Reset();
  isPowersActive = false;
  MarkFirstRunDone();
}

void GameManager::MarkFirstRunDone() {
  for (const char* key : {"First_Homescreen", "First_Run", "First_run_end_and_revive"}) Prefs::SetInt(key, 1);
  TDLog_uploadEventsTD();
}

void GameManager::OnEnterStateDeath() {
  HideCountDown();
  // With the menu already up, showing and reporting are not repeated.
  if (menuSystem->CurrentScreen() == restartMenu) return;
  menuSystem->ShowScreen(restartMenu, 0);
  ReportToGamesService();
}

void GameManager::OnCarCheck() {
  // A call before the restart menu is up changes nothing.
  if (menuSystem->CurrentScreen() == restartMenu) Time::SetScale(0);
}

void GameManager::BossCome() {
  SetGameState(GAMESTATE::Boss);
  OnBossCome.Raise();
  VillainManager::MakeBoss();
  PlayMusicOfPlay(SoundManager::kBossMusic);
  menuSystem->HUD()->HideWeaponButtons();
}

void GameManager::BossDied() {
  OnBossDie.Raise();
  SetGameState(GAMESTATE::Playing);
  PlayMusicOfPlay(SoundManager::kGameMusic);
  menuSystem->HUD()->ShowWeaponButtons();
  ShowBossLostWindow();
  // The reward of 500 goes to the total; creditsThisRace is not changed here.
  ChangeTotalCredits(kBossReward);
}

void GameManager::PlayMusicOfPlay(std::string_view track) {
  SoundManager::PlayMusic(track);
  // A pause keeps the music still until the resume; the countdown after it has the music back already.
  if (gameState == GAMESTATE::Paused && Time::Scale() == 0) SoundManager::PauseMusic(0);
}

// Enters the battle by way of a revive, so OnStartGame3 leaves distance and coins alone. The Vexor
// section is started before the start chain runs.
void GameManager::StartVexorBattle() {
  levelManager->StartVexorSection();
  HasRevived();
  isVexorTerm = true;
}

void GameManager::EndVexorBattle() {
  isVexorTerm = false;
  LevelManager()->EndVexorSection();
}

}  // namespace dravik
