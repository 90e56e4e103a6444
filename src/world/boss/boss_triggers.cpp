#include "world/boss/boss_triggers.h"

#include "core/game_manager.h"
#include "core/gstrings.h"
#include "core/sound_manager.h"
#include "core/tutorial/cinematic.h"
#include "engine/animation/animator.h"
#include "engine/physics/volume.h"
#include "engine/scene/type.h"
#include "engine/tween/ease.h"

namespace dravik {
namespace {

constexpr Vec3 kOutOfSight{0, 180, 0};
constexpr float kSlowScale = 0.2f, kCatchUpScale = 4;
// Real seconds.
constexpr float kLeadIn = 1, kSlowing = 2, kHold = 1, kCatchUp = 1;

}  // namespace

void MakeBoss::Describe(Type<MakeBoss>& type) {
  type.State("isBossMade", &MakeBoss::isBossMade)
      .Method("Activate", &MakeBoss::Activate)
      .Method("DestroyMe", &MakeBoss::DestroyMe);
}

void MakeBoss::OnEnabled() {
  ListenWhileEnabled(GameManager::OnGameMenus, &MakeBoss::DestroyMe);
  Activate();
}

void MakeBoss::Activate() {
  Get<Volume>()->SetEnabled(true);
  isBossMade = false;
}

void MakeBoss::DestroyMe() { Get<Volume>()->SetEnabled(false); }

void MakeBoss::OnContactEnter(SceneObject& other) {
  if (IsHero(other) && !std::exchange(isBossMade, true)) GameManager::instance->BossCome();
}

void BossMessenger::Describe(Type<BossMessenger>& type) {
  type.Field("messengerAnim", &BossMessenger::messengerAnim).Required();
  type.Method("MessengerCome", &BossMessenger::MessengerCome);
}

void BossMessenger::OnEnabled() {
  messengerAnim->Object().SetLocalPosition(kOutOfSight);
  // It runs on real time, and would otherwise undo a pause or outlast the run.
  ListenWhileEnabled(GameManager::OnGamePaused, &BossMessenger::EndSlowMotion);
  ListenWhileEnabled(GameManager::OnGameOut, &BossMessenger::EndSlowMotion);
}

void BossMessenger::OnContactEnter(SceneObject& other) {
  if (IsHero(other)) MessengerCome();
}

void BossMessenger::MessengerCome() {
  messengerAnim->Play(GStrings::COME);
  SoundManager::PlayDialogue("Tazmor_voice 2");
  Restart(slowMotion, SlowMotion());
}

Routine BossMessenger::SlowMotion() {
  co_await RealSeconds(kLeadIn);
  float elapsed = 0;
  while (elapsed < kSlowing) {
    SetTimeScale(Lerp(1, kSlowScale, Eased(Ease::OutQuad, elapsed / kSlowing)));
    co_await NextFrame();
    elapsed += Time::RealDelta();
  }
  SetTimeScale(kSlowScale);
  co_await RealSeconds(kHold);
  SetTimeScale(CinematicTutorialManager::cinematicStarted ? 1 : kCatchUpScale);
  co_await RealSeconds(kCatchUp);
  SetTimeScale(1);
}

void BossMessenger::SetTimeScale(float scale) { Time::SetScale(ownScale = scale); }

void BossMessenger::EndSlowMotion() {
  Stop(slowMotion);
  if (Time::Scale() == std::exchange(ownScale, 1.f)) Time::SetScale(1);
}

}  // namespace dravik
