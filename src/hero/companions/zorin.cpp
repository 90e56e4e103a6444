/*
 * Brings a companion that clears the road and sends it away again. TrafficClear places the pooled
 * copy and starts its entrance; ZorinControl, once enabled, replaces any earlier companion, claims
 * the power and times its stay. All endings meet in Leave, which starts the exit, schedules the
 * return to the pool and frees the power as the exit begins.
 */
#include "hero/companions/zorin.h"

#include "core/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/scene/type.h"
#include "hero/player_control.h"

namespace dravik {
namespace {

constexpr Vec3 kPlace{0, 0, 3};
/// Makes up for the countdown after a pause.
constexpr float kExtraStayPerResume = 4;

}  // namespace

void TrafficClear::Describe(Type<TrafficClear>& type) {
  type.Base<ExclusivePowerup>()
      .Field("stayTime", &TrafficClear::stayTime)
      .Field("zorin", &TrafficClear::zorin)
      .Required();
}

void TrafficClear::ApplyPowerup() {
  GameManager& game = *GameManager::instance;
  if (GameManager::GameState() == GAMESTATE::Boss || game.isPowersActive) return;
  const Ref<SceneObject> companion = IdlePowerupCopy(zorin);
  if (!companion) return Complete();
  ++game.CollectedZorin;
  AnnounceWithBonus(creditBonus, stayTime, fadeInTime);
  companion->SetParent(nullptr);
  companion->SetPosition(kPlace);
  // Works through the static instance, so the companion must have been enabled by now.
  ZorinControl::ComeZorinCome();
  MarkApplied();
  Schedule("Reset", stayTime);
}

void TrafficClear::Cancel() { ZorinControl::GoZorinGo(); }

void ZorinControl::Describe(Type<ZorinControl>& type) {
  type.Base<Companion>()
      .State("pauseCount", &ZorinControl::pauseCount)
      .Method("ComeZorinCome", &ZorinControl::ComeZorinCome)
      .Method("GoZorinGo", &ZorinControl::GoZorinGo)
      .Method("ResetAndPoolZorin", &ZorinControl::ResetAndPoolZorin);
}

void ZorinControl::OnEnabled() {
  // A friend may be freed while Zorin is out; only the present one can be sent away later.
  if (instance) instance->Leave();
  instance = this;
  PlayerControl::SetIsZorinInRange(true);
  Start(GoZorin());
  ClaimPower();
  ListenWhileEnabled(GameManager::OnGameResumed, [this] { ++pauseCount; });
  // A rescue is never the active power-up, so nothing else ends it with the run.
  ListenWhileEnabled(GameManager::OnGameOut, &ZorinControl::Leave);
  ListenWhileEnabled(GameManager::OnGameMenus, &ZorinControl::Leave);
}

void ZorinControl::ComeZorinCome() {
  if (instance) instance->anim->SetBool("COME", true);
}

void ZorinControl::GoZorinGo() {
  PlayerControl::SetIsZorinInRange(false);
  GameManager::instance->isPowersActive = false;
  if (instance) instance->Leave();
}

Routine ZorinControl::GoZorin() {
  co_await Seconds(stayDuration);
  // The count is read after the first wait, so it includes resumes during that time: a count of 2
  // makes the default stay 10 + 8 = 18 seconds.
  co_await Seconds(static_cast<float>(pauseCount) * kExtraStayPerResume);
  Leave();
}

void ZorinControl::Leave() {
  // Also ends the mutual call: GoZorinGo calls Leave again on the present companion. The return
  // must therefore be scheduled before GoZorinGo is called, or the two would call each other
  // without end.
  if (IsScheduled("ResetAndPoolZorin")) return;
  anim->SetBool("COME", false);
  Schedule("ResetAndPoolZorin", destructionDelay);
  GoZorinGo();
}

void ZorinControl::ResetAndPoolZorin() {
  anim->Play("Base Layer.New State");
  ReturnToPowerups(Object());
  // A replaced companion gets here after its successor has taken the instance, and must not clear
  // it.
  if (instance.Pointer() == this) instance = {};
}

}  // namespace dravik
