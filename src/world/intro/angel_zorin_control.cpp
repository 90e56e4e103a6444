#include "world/intro/angel_zorin_control.h"

#include "core/game_manager.h"
#include "core/gstrings.h"
#include "core/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_emitter.h"
#include "engine/scene/type.h"
#include "hero/player_control.h"

namespace dravik {
namespace {

constexpr float kSlowMotion = 0.05f;
// Real seconds.
constexpr float kEffectTime = 1;
constexpr float kSpeechTime = 3.5f;
constexpr float kLeavingTime = 2;

}  // namespace

void AngelZorinControl::Describe(Type<AngelZorinControl>& type) {
  type.Field("fx", &AngelZorinControl::fx).Required().State("hasNotified", &AngelZorinControl::hasNotified);
}

void AngelZorinControl::OnEnabled() { ListenWhileEnabled(GameManager::OnGameOut, &AngelZorinControl::EndSlowMotion); }

void AngelZorinControl::OnContactEnter(SceneObject& other) {
  if (hasNotified || !IsHero(other)) return;
  hasNotified = true;
  GameManager::SetGameState(GAMESTATE::Boss);
  SetCome(true);
  SoundManager::PlayDialogue("Zorin inform_1");
  Start(SimFx());
  // He may be met in the frame in which the game pauses, and the pause holds.
  if (GameManager::GameState() != GAMESTATE::Paused) Time::SetScale(kSlowMotion);
  Start(AngelZorinGo());
  GameManager::Player()->GePressedJump();
}

void AngelZorinControl::OnContactExit(SceneObject& other) {
  if (!IsHero(other)) return;
  EndSlowMotion();
  Object().Destroy();
}

void AngelZorinControl::SetCome(bool comes) { Object().GetInChildren<Animator>()->SetBool(GStrings::COME, comes); }

// Any other scale is somebody else's by now: a pause's, above all.
void AngelZorinControl::EndSlowMotion() {
  if (hasNotified && Time::Scale() == kSlowMotion) Time::SetScale(1);
}

// Stepped by hand, the effect keeps its pace in the slow motion.
Routine AngelZorinControl::SimFx() {
  for (float time = 0; time < kEffectTime;) {
    time += Time::RealDelta();
    fx->Simulate(time);
    co_await NextFrame();
  }
}

Routine AngelZorinControl::AngelZorinGo() {
  co_await RealSeconds(kSpeechTime);
  SetCome(false);
  fx->Play();
  EndSlowMotion();
  co_await RealSeconds(kLeavingTime);
  GameManager::ResetObject(Object(), GameManager::ObjectType::POWERUP);
}

}  // namespace dravik
