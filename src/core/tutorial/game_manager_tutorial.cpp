/*
 * Runs the tutorial's side of the game manager: hints that stop time, the restart after a crash,
 * and the white fade. A hint trigger calls ShowTutorial, which slows time to zero in a routine,
 * and TutorialOff undoes that when the hero leaves. A crash goes through TutorialGameOver into
 * RestartTutorial, and ResumeTutorial then gives control back after the countdown.
 */
#include "core/game_manager.h"
#include "core/level/level_manager.h"
#include "core/sound_manager.h"
#include "engine/scene/type.h"
#include "engine/ui/image.h"
#include "hero/player_animation_control.h"
#include "hero/player_control.h"
#include "hero/powers/boost_control.h"
#include "meta/home/select_item.h"
#include "meta/hud/hud.h"
#include "meta/menus/menu_system.h"

namespace dravik {
namespace {

constexpr float kSlowDownRate = 6;
constexpr float kFrozenScale = 0.01f;
constexpr float kBoostOfferSeconds = 3.5f;
/// At full speed he would be at the first hint before he can answer it.
constexpr float kCountdownSpeedMultiplier = 0.2f;
constexpr float kSpeedUpSeconds = 1;

}  // namespace

void GameManager::DescribeTutorial(Type<GameManager>& type) {
  type.Field("fadeWhiteScreen", &GameManager::fadeWhiteScreen).Required();
  type.State("currenttutorialType", &GameManager::currenttutorialType)
      .Method("ShowTutorial", &GameManager::ShowTutorial)
      .Method("TutorialOff", &GameManager::TutorialOff)
      .Method("OnTutorialGameOver", &GameManager::OnTutorialGameOver)
      .Method("RestartTutorial", &GameManager::RestartTutorial)
      .Method("HideBoosts", &GameManager::HideBoosts)
      .Method("FadeInWhite", &GameManager::FadeInWhite)
      .Method("FadeOutWhite", &GameManager::FadeOutWhite);
}

void GameManager::StartTutorial() {
  OnStartGame2();
  player->isCheating = true;
}

void GameManager::ShowTutorial(TutorialType tutorialType) {
  Restart(tutorialEnum, SlowToStandstill());
  HUD& hud = *menuSystem->HUD();
  switch (tutorialType) {
    case TutorialType::NONE: return;
    case TutorialType::LEEFT: hud.ShowLeftTutorial(); break;
    case TutorialType::RIGHT: hud.ShowRightTutorial(); break;
    case TutorialType::JUMP:
      hud.ShowJumpTutorial();
      // Ends what StartTutorial switched on, so the hero rides on without it from the jump hint
      // onwards.
      player->isCheating = false;
      break;
    case TutorialType::ShownWeaponButton0: hud.ShowWeaponButtonTutorial(0); break;
    case TutorialType::ShownWeaponButton1: hud.ShowWeaponButtonTutorial(1); break;
    case TutorialType::ShownWeaponButton2: hud.ShowWeaponButtonTutorial(2); break;
  }
  currenttutorialType = tutorialType;
}

Routine GameManager::SlowToStandstill() {
  while (Time::Scale() != 0) {
    const float scale = Time::Scale() - kSlowDownRate * Time::Delta();
    // The loop ends only at exactly 0, so a scale at or below `kFrozenScale`, negative ones
    // included, snaps to it. From 0.05, a step of 0.1 gives -0.05 and so 0.
    Time::SetScale(scale <= kFrozenScale ? 0 : scale);
    co_await NextFrame();
  }
}

void GameManager::TutorialOff() {
  // Must come before the scale is set: a slowdown still under way would pull time down again in
  // the next frame.
  Stop(tutorialEnum);
  Time::SetScale(1);
  menuSystem->HUD()->TutorialTurnOff();
  currenttutorialType = TutorialType::NONE;
}

void GameManager::TutorialGameOver() {
  // The trigger of a hint on screen leaves with the road, and would never end it.
  TutorialOff();
  // RestartTutorial sets this back to None, so the value counts only for the calls in between.
  // `gameState` stays Dead for longer, until ResumeTutorial has waited out the countdown.
  justLaunch = LastRun::Ended;
  gameState = GAMESTATE::Dead;
  player->playerState = PlayerState::Playing;
  menuSystem->HUD()->Hide();
  SoundManager::PauseMusic(kCrashMusicFade);
  HideCountDown();
  player->Reset();
  RestartTutorial();
}

void GameManager::RestartTutorial() {
  levelManager->Reset(true);
  EndVexorBattle();
  justLaunch = LastRun::None;
  Time::SetScale(1);
  reviveNumber = 0;
  ResetThisRaceFriendCount();
  CountDownStart();
  _boostControl->ShowBoosts();
  // The call goes by name, so the text must stay the same as in DescribeTutorial.
  Schedule("HideBoosts", kBoostOfferSeconds);
  SelectItem::instance->SelectActivePavo();
  Restart(tutorialResume, ResumeTutorial());
}

// Runs in two parts. The hero already rides during the countdown, at a fifth of his speed, while
// the game does not yet count as playing. After it the state changes, his initial invincibility
// ends and his speed climbs to full within a second.
Routine GameManager::ResumeTutorial() {
  menuSystem->HUD()->Show();
  player->FaceObstacles();
  player->SetSpeedMultiplier(kCountdownSpeedMultiplier);
  co_await Seconds(kCountdownSeconds);

  gameState = GAMESTATE::Playing;
  player->SetInitialInvincibility(false);
  player->TweenSpeedMultiplier(1, kSpeedUpSeconds);
  PlayerAnimationControl::Revive();
  SoundManager::PlayMusic(SoundManager::kGameMusic);
}

void GameManager::HideBoosts() { _boostControl->HideBoosts(); }

void GameManager::FadeInWhite(float duration) { instance->FadeWhite(0, 1, duration); }

void GameManager::FadeOutWhite(float duration) {
  // Only a finished fade-out deactivates the screen. After FadeInWhite it stays active and white
  // until a fade-out follows.
  instance->FadeWhite(1, 0, duration).OnComplete([] { instance->fadeWhiteScreen->Object().SetActive(false); });
}

TweenHandle GameManager::FadeWhite(float from, float to, float duration) {
  const auto show = [this](float alpha) { fadeWhiteScreen->SetColor(kWhite.WithAlpha(alpha)); };
  // The first alpha is set before the object becomes active, so the screen never appears with the
  // alpha that an earlier fade left.
  show(from);
  fadeWhiteScreen->Object().SetActive(true);
  // Two fades would write the same color in turn, and an older fade-out would hide the screen in
  // the middle of a fade-in.
  whiteFade.Kill();
  return whiteFade = Tweens::Value(*this, from, to, duration, show).Easing(Ease::InOutSine);
}

}  // namespace dravik
