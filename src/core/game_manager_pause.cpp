/*
 * Halts a run and brings it back through a countdown. PauseGame ends in ShowPauseMenu, which notes
 * the current state in stateBeforePause and stops time. ResumeGame starts time again and hands
 * over to the CountDown routine, and that routine, not ResumeGame, puts the state back to play.
 * waitCountEnum and countVoice hold the two running routines, so that HideCountDown can stop both.
 */
#include "core/game_manager.h"
#include "core/gstrings.h"
#include "core/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/runtime/app.h"
#include "engine/scene/type.h"
#include "hero/player_control.h"
#include "hero/powers/boost_control.h"
#include "meta/hud/hud.h"
#include "meta/menus/menu_system.h"

namespace dravik {
namespace {

constexpr float kTouchGuardSeconds = 0.5f;
constexpr float kGraceSeconds = 3;

}  // namespace

void GameManager::DescribePause(Type<GameManager>& type) {
  type.Field("countDownAnim", &GameManager::countDownAnim).Required();
  type.Field("countDownVoice", &GameManager::countDownVoice)
      .State("stateBeforePause", &GameManager::stateBeforePause)
      .Method("PauseGame", &GameManager::PauseGame)
      .Method("ShowPauseMenu", &GameManager::ShowPauseMenu)
      .Method("ResumeGame", &GameManager::ResumeGame)
      .Method("CountDownStart", &GameManager::CountDownStart)
      .Method("HideCountDown", &GameManager::HideCountDown);
}

bool GameManager::HasCrashed() const { return player->playerState == PlayerState::Dead; }

void GameManager::PauseGame() {
  // The hero may already be dead while the state still says play; a pause is then ignored.
  if (IsInPlay() && HasCrashed()) return;
  // Only a countdown that a resume will start again may be cut short: its end is what makes the hero mortal.
  if (IsInPlay() || gameState == GAMESTATE::Paused) HideCountDown();
  // Raised outside a run too; in play the listeners hear it again from ShowPauseMenu.
  OnGamePaused.Raise();
  if (IsInPlay()) ShowPauseMenu();
}

void GameManager::ShowPauseMenu() {
  App::SetTargetFrameRate(kMenuFrameRate);
  // A second call while paused must not store Paused, or the state from before would be lost.
  if (gameState != GAMESTATE::Paused) stateBeforePause = gameState;
  gameState = GAMESTATE::Paused;
  SoundManager::PlaySfx("Pause");
  SoundManager::PauseMusic(0);
  pauseMenu->Show(0, MenuScreen::TransitionDirection::Forward, {});
  OnGamePaused.Raise();
  Time::SetScale(0);
}

void GameManager::ResumeGame() {
  OnGameResumed.Raise();
  SoundManager::UnpauseMusic();
  pauseMenu->Hide(0, MenuScreen::TransitionDirection::Back, {});
  CountDownStart();
  _boostControl->HideBoosts();
  menuSystem->HUD()->Show();
  App::SetTargetFrameRate(kPlayFrameRate);
}

void GameManager::CountDownStart() {
  menuSystem->ExitAll(kScreenFade);
  Time::SetScale(1);
  player->SetInitialInvincibility(true);
  Restart(waitCountEnum, CountDown());
}

Routine GameManager::CountDown() {
  countDownAnim->Object().SetActive(true);
  countDownAnim->SetTrigger(GStrings::COME);
  Restart(countVoice, CountAloud());
  co_await Seconds(kCountdownSeconds);

  countDownAnim->Object().SetActive(false);
  // A run that ended during the wait keeps its state.
  if (gameState == GAMESTATE::Dead || gameState == GAMESTATE::Menu || gameState == GAMESTATE::GameOver) co_return;
  menuSystem->HUD()->ShowIfNot();
  // The state is left alone only when stateBeforePause is Menu and the main menu is showing.
  if (stateBeforePause != GAMESTATE::Menu || menuSystem->CurrentScreen() != mainMenu) {
    gameState = IsInBossFight() ? GAMESTATE::Boss : GAMESTATE::Playing;
  }
  stateBeforePause = GAMESTATE::Menu;
  // Without this handle HideCountDown can no longer stop the routine, so a pause from here on does
  // not cut off the steps that make the hero mortal again.
  waitCountEnum = {};
  co_await Seconds(kTouchGuardSeconds);

  player->PauseButtonTouch(false);
  // The hero stays invincible for 0.5 + 3 = 3.5 seconds after the state returns to play.
  co_await Seconds(kGraceSeconds);

  player->SetInitialInvincibility(false);
  App::SetTargetFrameRate(kPlayFrameRate);
  isPowersActive = false;
}

Routine GameManager::CountAloud() {
  if (!SoundManager::IsSfxOn()) co_return;
  // A second passes before each clip, so three clips would start at 1, 2 and 3 seconds.
  for (const Asset<AudioClip>& clip : countDownVoice) {
    co_await Seconds(1);
    countSource->PlayClip(clip);
  }
}

void GameManager::HideCountDown() {
  Stop(instance->waitCountEnum);
  Stop(instance->countVoice);
  if (const Ref<Animator> countdown = instance->countDownAnim; countdown->IsActiveAndEnabled()) {
    countdown->Play("Base Layer.New State");
    countdown->Object().SetActive(false);
  }
  instance->Start(instance->DisableFriendsGRP());
}

}  // namespace dravik
