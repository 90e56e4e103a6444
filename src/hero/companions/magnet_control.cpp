/*
 * Runs the magnet pick-up and the pet it brings. Magnetize announces the power and asks
 * MagnetControl for the pet; MagnetControl takes a copy from the pool, moves the collecting volume
 * along with it each frame and counts down the seconds of play. A countdown that runs out lets the
 * pet leave with its animation, while the end of a run, the menus or disabling the component park
 * it immediately. Both ways end in ResetPowerup, which clears the shared flags.
 */
#include "hero/companions/magnet_control.h"

#include "core/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/scene/type.h"
#include "hero/companions/zorin.h"
#include "hero/powers/boost_control.h"

namespace dravik {
namespace {

constexpr float kLeavingTime = 2;

}  // namespace

void Magnetize::Describe(Type<Magnetize>& type) {
  type.Base<Powerup>()
      .Field("boostTime", &Magnetize::boostTime)
      .Field("fadeInTime", &Magnetize::fadeInTime)
      .Field("creditBonus", &Magnetize::creditBonus);
}

void Magnetize::OnEnabled() { ListenWhileEnabled(GameManager::OnGameOut, &Magnetize::Cancel); }

void Magnetize::ApplyPowerup() {
  GameManager& game = *GameManager::instance;
  if (ZorinControl::Instance() || GameManager::GameState() == GAMESTATE::Boss || game.isPowersActive) return;
  ++game.CollectedPumo;
  Announce(creditBonus, boostTime, fadeInTime);
  MagnetControl::EnablePumoMagnet(boostTime);
  // The pet's coming has already parked this pick-up; left active, it could never be collected again.
  Schedule("Reset", boostTime);
}

// The pet isn't dismissed here; MagnetControl listens for the end of the run itself.
void Magnetize::Cancel() {
  GameManager::HideCountDown();
  GameManager::instance->isPowersActive = false;
}

void MagnetControl::Describe(Type<MagnetControl>& type) {
  type.Field("pumo", &MagnetControl::pumo)
      .Required()
      .Field("pumoCollider", &MagnetControl::pumoCollider)
      .Required()
      .Method("EnablePumoMagnet", &MagnetControl::EnablePumoMagnet)
      .Method("PermanentPumo", &MagnetControl::PermanentPumo)
      .Method("DisablePumoMagnet", &MagnetControl::DisablePumoMagnet)
      .Method("ResetPowerup", &MagnetControl::ResetPowerup);
}

void MagnetControl::OnEnabled() {
  instance = this;
  ListenWhileEnabled(GameManager::OnGameOut, &MagnetControl::DisablePumoMagnet);
  ListenWhileEnabled(GameManager::OnGameMenus, &MagnetControl::DisablePumoMagnet);
}

void MagnetControl::OnFrame() {
  // Follows a point inside the animated model rather than its root, so the volume goes where the
  // animation carries the pet.
  if (pumoInstance) pumoCollider->SetPosition(pumoFollow->Position());
}

void MagnetControl::EnablePumoMagnet(float boostTime) {
  // BringPumo has to come last: it sets the very flag that is tested before it.
  if (!instance || GameManager::instance->isPowersActive || !instance->BringPumo()) return;
  instance->Restart(instance->disableEnum, instance->CountDown(boostTime));
  GameManager::PowerUpActive();
}

void MagnetControl::PermanentPumo() {
  if (instance) instance->BringPumo();
}

bool MagnetControl::BringPumo() {
  // A resume clears the power flag, so he may be out already; then he stays on.
  CancelScheduled("ResetPowerup");
  if (!pumoInstance) pumoInstance = IdlePowerupCopy(pumo);
  // With no idle copy nothing has been switched on yet, and the caller starts no countdown.
  if (!pumoInstance) return false;
  pumoCollider->SetActive(true);
  pumoInstance->SetPosition(kZero);
  pumoInstance->SetRotation(kNoRotation);
  pumoInstance->SetParent(nullptr);
  pumoAnim = pumoInstance->Get<Animator>();
  pumoAnim->SetBool("PUMO_COME", true);
  pumoFollow = pumoInstance->Find("PumoAnimGRP");
  GameManager::isPumoEnabled = true;
  GameManager::instance->isPowersActive = true;
  return true;
}

Routine MagnetControl::CountDown(float boostTime) {
  for (float count = 0;;) {
    // Outside play the count stands still and is checked again every frame. With a boostTime of 5,
    // counts 1 to 5 each wait a second and the sixth ends the loop; 5.5 also gives five waits, as
    // 6 is already above it.
    if (!GameManager::IsInPlay()) {
      co_await NextFrame();
    } else if (++count > boostTime) {
      break;
    } else {
      co_await Seconds(1);
    }
  }
  DisablePumo();
}

void MagnetControl::DisablePumo() {
  // Collecting stops at once, but the flags stay set until ResetPowerup, so no other power starts
  // during the two seconds of leaving.
  pumoCollider->SetActive(false);
  pumoAnim->SetBool("PUMO_COME", false);
  if (BoostControl::instance) BoostControl::instance->DeactivateImage(BoostControl::kPumy);
  Schedule("ResetPowerup", kLeavingTime);
}

void MagnetControl::DisablePumoMagnet() {
  if (!instance) return;
  // Both the countdown and a delayed reset must go, or they would later act on the next pet.
  Stop(instance->disableEnum);
  instance->CancelScheduled("ResetPowerup");
  if (instance->pumoCollider) instance->pumoCollider->SetActive(false);
  instance->ResetPowerup();
}

void MagnetControl::ResetPowerup() {
  // Parking him also rewinds his animation and silences him.
  if (const Ref<SceneObject> pet = std::exchange(pumoInstance, {})) ReturnToPowerups(*pet);
  GameManager::isPumoEnabled = false;
  if (GameManager::instance) GameManager::instance->isPowersActive = false;
}

}  // namespace dravik
