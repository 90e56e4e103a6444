/*
 * Runs the tutorial's closing cutscene from the trigger on the road to the return to the main
 * menu. BeforeCinematic whitens the screen, and CinematicStart clears it and calls StartCinematic,
 * which puts the game aside and plays the timeline. When the timeline reports that it has stopped,
 * OnCinematicStopped brings the game's objects back and opens the menu.
 */
#include "core/tutorial/cinematic.h"

#include "core/game_manager.h"
#include "core/gstrings.h"
#include "core/level/level_manager.h"
#include "core/sound_manager.h"
#include "engine/animation/timeline_player.h"
#include "engine/render/environment.h"
#include "engine/render/sky.h"
#include "engine/runtime/app.h"
#include "engine/scene/type.h"
#include "hero/player_control.h"
#include "meta/hud/hud.h"
#include "meta/menus/menu_system.h"

namespace dravik {
namespace {

constexpr float kFadeInSeconds = 2;
constexpr float kFadeOutSeconds = 1;
constexpr float kPlayDelay = 0.5f;

}  // namespace

void BeforeCinematic::OnContactEnter(SceneObject& other) {
  if (other.Layer() == GStrings::PlayerLYR) GameManager::FadeInWhite(kFadeInSeconds);
}

void CinematicStart::OnContactEnter(SceneObject& other) {
  if (other.Layer() != GStrings::PlayerLYR) return;
  Time::SetScale(1);
  GameManager::FadeOutWhite(kFadeOutSeconds);
  CinematicTutorialManager::StartCinematic();
}

void WeatherCue::Describe(Type<WeatherCue>& type) {
  type.Field("sky", &WeatherCue::sky).Required().Field("fogColor", &WeatherCue::fogColor);
}

// Nothing is restored when the cue is switched off: its sky and fog stay until another cue or a
// theme replaces them.
void WeatherCue::OnEnabled() {
  Environment::SetSky(sky);
  Environment::SetFogColor(fogColor);
}

void CinematicTutorialManager::Describe(Type<CinematicTutorialManager>& type) {
  using Self = CinematicTutorialManager;
  type.Field("toBeEnabled", &Self::toBeEnabled).Required();
  type.Field("playableDirector", &Self::playableDirector).Required();
  type.Field("toBeDisabled", &Self::toBeDisabled);
  type.State("cinematicStarted", &Self::cinematicStarted).Method("StartCinematic", &Self::StartCinematic);
}

// The end of the cutscene is noticed only through this event, so the manager must be enabled when
// the timeline stops.
void CinematicTutorialManager::OnEnabled() {
  if (playableDirector) ListenWhileEnabled(playableDirector->stopped, &CinematicTutorialManager::OnCinematicStopped);
}

void CinematicTutorialManager::StartCinematic() {
  // The set is destroyed after its one showing.
  if (!instance || !instance->toBeEnabled) return;
  // The set is switched on first, because PlayWhenReady waits until the timeline player is active.
  instance->toBeEnabled->SetActive(true);
  Time::SetScale(1);
  cinematicStarted = true;
  GameManager::MenuSystem()->HUD()->Hide();
  GameManager::BankCredits();
  for (const Ref<SceneObject>& object : instance->toBeDisabled) object->SetActive(false);
  GameManager::LevelManager()->ResetBlocks();
  GameManager::Player()->isCheating = false;
  GameManager::Player()->StopSpeedTrails();
  // The music fades for as long as PlayWhenReady waits before playing, so it does not run on into
  // the cutscene.
  SoundManager::PauseMusic(kPlayDelay);
  instance->Start(instance->PlayWhenReady());
}

Routine CinematicTutorialManager::PlayWhenReady() {
  while (!playableDirector->IsActiveAndEnabled()) co_await NextFrame();
  co_await Seconds(kPlayDelay);
  playableDirector->Play();
}

void CinematicTutorialManager::OnCinematicStopped() {
  // Destroying the set also bars a second showing, since StartCinematic returns without it. The
  // objects switched off for the cutscene come back before the main menu is shown.
  toBeEnabled->Destroy();
  for (const Ref<SceneObject>& object : toBeDisabled) object->SetActive(true);
  GameManager::instance->OnShowMainMenu();
  GameManager::instance->ShowTutorialCompleteWinodw();
  App::SetTargetFrameRate(GameManager::kMenuFrameRate);
  // The cutscene ends in white.
  GameManager::FadeOutWhite(kFadeOutSeconds);
}

}  // namespace dravik
