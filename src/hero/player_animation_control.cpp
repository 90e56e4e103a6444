/*
 * Turns game events and calls from other code into animator parameters. The static operations end
 * in the animator of the shared `instance`, and a throw also starts a routine there that runs its
 * callback a little later. Beside these, each enabled model runs its own idle loop, which polls
 * the game state and shares `inMenus` and `ResetTriggers` with the rest. The crash mark travels
 * between two owners: `DoskuDekhao` cuts it loose from the model, and `OnGameMenus` hangs it back
 * on the parent that `OnCreated` remembered.
 */
#include "hero/player_animation_control.h"

#include "core/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/scene/type.h"
#include "engine/storage/prefs.h"
#include "hero/weapons/homing_missiles.h"
#include "hero/weapons/shootable.h"
#include "meta/saves/save_records.h"

namespace dravik {
namespace {

constexpr std::string_view kShowCases[] = {"ShowCase01", "ShowCase02", "ShowCase03", "ShowCase04"};
constexpr float kIdleStep = 0.25f;
constexpr float kIdleReach = 0.75f;
constexpr float kShortestIdle = 10;
constexpr float kLongestIdle = 15;
constexpr float kCheerDelay = 1;
constexpr float kThrowTime = 0.5f;
constexpr float kCrashMarkDelay = 0.5f;

}  // namespace

void PlayerAnimationControl::Describe(Type<PlayerAnimationControl>& type) {
  using Self = PlayerAnimationControl;
  type.Field("pavoAnim", &Self::pavoAnim).Required().Field("doskuObject", &Self::doskuObject).Required();
  type.State("inMenus", &Self::inMenus);
  type.Method("Jump", &Jump).Method("DravikHit", &DravikHit).Method("Revive", &Revive);
  type.Method("StartFlying", &StartFlying).Method("StopFlying", &StopFlying);
  type.Method("FaceVillain", &FaceVillain).Method("FaceObstacles", &FaceObstacles);
  type.Method("CageBlastJump", &CageBlastJump).Method("setPlayerAnim", &setPlayerAnim);
  type.Method("ResetTriggers", &ResetTriggers).Method("ResetAnimationTrigger", &ResetAnimationTrigger);
  type.Method("StopDosku", &Self::StopDosku).Method("doskuObjectStop", &Self::doskuObjectStop);
  // `DoskuKhao` schedules this method by its string name, so a rename has to change both places.
  type.Method("DoskuKhao", &Self::DoskuKhao).Method("DoskuDekhao", &Self::DoskuDekhao);
}

bool PlayerAnimationControl::IsJumping() {
  const Ref<Animator> animator = PavoAnimator();
  return animator && (animator->IsInState("Jump") || animator->IsInState("JumpDown"));
}

// Revive goes down before Dead goes up, so that the two are not set together.
void PlayerAnimationControl::Die() {
  Set("Revive", false);
  Set("Dead", true);
}

void PlayerAnimationControl::CageBlastJump() {
  if (instance) instance->Start(instance->CheerSoon());
}

// Covers the show cases and Dead, Revive and Jump only. ShowCase, Flying, FACE_BOSS, HIT and
// CageBlastJump keep their values, and whoever sets those has to clear them.
void PlayerAnimationControl::ResetTriggers() {
  for (const std::string_view trigger : kShowCases) Set(trigger, false);
  for (const std::string_view trigger : {"Dead", "Revive", "Jump"}) Set(trigger, false);
}

void PlayerAnimationControl::setPlayerAnim(float steerValue) {
  if (instance) instance->pavoAnim->SetFloat("Horizontal", steerValue);
}

void PlayerAnimationControl::ShootBomb(std::string_view trigger, Ref<IShootable> shootable, const SWeapon& sWeapon) {
  // The lambda holds copies, because it runs after the caller has returned and its `sWeapon` may
  // be gone. The reference is tested at that moment, not when the throw begins.
  Throw(trigger, [shootable, sWeapon] {
    if (shootable) shootable->Shoot(sWeapon);
  });
}

void PlayerAnimationControl::ShootAtEnemy(std::string_view trigger, Ref<PavoHomingMissile> missile) {
  Throw(trigger, [missile] {
    if (missile) missile->Shoot();
  });
}

void PlayerAnimationControl::ShootAtGorilla(std::string_view trigger, Ref<MissileHomingGorilla> missile,
                                            Ref<SceneObject> target) {
  Throw(trigger, [missile, target] {
    if (missile) missile->StartShooting(target);
  });
}

void PlayerAnimationControl::StopDosku() { OnGameMenus(); }

void PlayerAnimationControl::doskuObjectStop() {
  if (doskuObject) doskuObject->SetActive(false);
}

// Runs when the game is out. The mark appears half a second later.
void PlayerAnimationControl::DoskuKhao() { Schedule("DoskuDekhao", kCrashMarkDelay); }

void PlayerAnimationControl::DoskuDekhao() {
  // The position is set while the mark still hangs on its parent, so it is taken relative to the
  // model. Once detached, the same numbers would mean a place in the world. The angles follow the
  // detachment and so owe nothing to the model's own rotation.
  doskuObject->SetLocalPosition(initPosition);
  doskuObject->SetParent({});
  doskuObject->SetEulerAngles({90, 0, 0});
  doskuObject->SetActive(true);
}

void PlayerAnimationControl::Set(std::string_view parameter, bool value) {
  if (instance) instance->pavoAnim->SetBool(parameter, value);
}

// Without an instance the callback is dropped: no animation plays and no weapon fires.
void PlayerAnimationControl::Throw(std::string_view trigger, std::function<void()> fire) {
  Set(trigger, true);
  if (instance) instance->Start(instance->FireAfterThrow(std::move(fire)));
}

void PlayerAnimationControl::OnCreated() {
  // Both values must be read before the mark is first detached, since `OnGameMenus` restores it
  // from them.
  initPosition = doskuObject->LocalPosition();
  doskuParent = doskuObject->Parent();
  // The stored counter is keyed by the object's name, so renaming the object starts a new one.
  Prefs::AddInt(Object().Name());
}

void PlayerAnimationControl::OnEnabled() {
  instance = this;
  Restart(idleEnum, IdleChange());
  ListenWhileEnabled(GameManager::OnGameMenus, &PlayerAnimationControl::OnGameMenus);
  ListenWhileEnabled(GameManager::OnAboutToPlay, &PlayerAnimationControl::GameManager_OnGamePlaying);
  ListenWhileEnabled(GameManager::OnGameOut, &PlayerAnimationControl::DoskuKhao);
  ListenWhileEnabled(GameManager::OnAboutToPlay, &PlayerAnimationControl::StopDosku);
  pavoAnim->SetFloat("Vertical", 1);
}

void PlayerAnimationControl::OnDisabled() { doskuObjectStop(); }

// A mark that lies on the road is no longer a child, and would outlive its model.
void PlayerAnimationControl::OnDestroyed() {
  if (doskuObject && !doskuObject->Parent()) doskuObject->Destroy();
}

void PlayerAnimationControl::OnGameMenus() {
  ResetTriggers();
  doskuObjectStop();
  // The parent comes back first, because the local position is relative to it.
  doskuObject->SetParent(doskuParent);
  doskuObject->SetLocalPosition(initPosition);
  setPlayerAnim(0);
  // A restart throws away the running wait of up to 15 seconds, so the loop looks at the new state
  // without sitting it out.
  Restart(idleEnum, IdleChange());
}

void PlayerAnimationControl::GameManager_OnGamePlaying() {
  ResetTriggers();
  // Has to follow `ResetTriggers`, which clears Revive.
  Revive();
  Set("ShowCase", false);
}

Routine PlayerAnimationControl::IdleChange() {
  float target = -kIdleReach;
  float current = 0;
  for (;;) {
    // Counts in quarters from -0.5 up to 0.75, then falls back to 0: after 0.75 the sum would be
    // 1, which is past the reach. Later rounds therefore run from 0 to 0.75, and the negative
    // values come up only once per start. The target moves on in every state, also in the menus.
    target = target + kIdleStep > kIdleReach ? 0 : target + kIdleStep;
    const GAMESTATE state = GameManager::GameState();
    if (state == GAMESTATE::AboutToPlay || state == GAMESTATE::Playing) {
      ResetTriggers();
      // True only on the first round after the menus, so ShowCase01 opens a run once, and the next
      // round's reset clears it.
      if (std::exchange(inMenus, false)) {
        Set("ShowCase", false);
        Set("ShowCase01", true);
      }
      // Blends at one unit a second, so a step of 0.25 takes a quarter of a second. The loop ends
      // on exact equality and relies on `MoveTowards` stopping at the target.
      while (current != target) {
        current = MoveTowards(current, target, Time::Delta());
        pavoAnim->SetFloat("IdleRange", current);
        co_await NextFrame();
      }
    } else if (state == GAMESTATE::Menu) {
      ResetTriggers();
      // `inMenus` starts out true, so ShowCase is raised only on coming back from a run, not on
      // the first visit to the menus.
      if (!std::exchange(inMenus, true)) Set("ShowCase", true);
      PickShowCase();
    }
    co_await Seconds(Random::Range(kShortestIdle, kLongestIdle));
  }
}

// One draw in five shows none.
void PlayerAnimationControl::PickShowCase() {
  // Four names give an index from 0 to 4, and 4 matches no name.
  const std::size_t pick = Random::Index(std::size(kShowCases) + 1);
  if (pick < std::size(kShowCases)) Set(kShowCases[pick], true);
}

Routine PlayerAnimationControl::CheerSoon() {
  co_await Seconds(kCheerDelay);
  Set("CageBlastJump", true);
}

// The callback is taken by value, so the routine owns it across its waits.
Routine PlayerAnimationControl::FireAfterThrow(std::function<void()> fire) {
  co_await NextFrame();
  co_await Seconds(kThrowTime);
  Log::Info("Throw animation almost ended. Starting Shoot.");
  fire();
}

}  // namespace dravik
