/*
 * Runs a fuel tank that drains while the game is played and crashes the hero when it is dry. Play
 * starting refills the tank and restarts Drain, the end of the run stops it, and a collected Fuel
 * adds to the same `fuelAmount` that Drain lowers.
 */
#include "hero/powers/fuel.h"

#include "core/game_manager.h"
#include "core/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/type.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "hero/player_control.h"

namespace dravik {
namespace {

constexpr float kDrainDelay = 3;
constexpr float kLowFuel = 0.2f;
constexpr float kDry = 0.001f;
constexpr float kVoiceDelay = 0.2f;
constexpr float kSinkTime = 0.1f;

}  // namespace

void FuelManager::Describe(Type<FuelManager>& type) {
  type.Field("fuelBar", &FuelManager::fuelBar)
      .Required()
      .Field("decreaseRate", &FuelManager::decreaseRate)
      .Field("playerAnim", &FuelManager::playerAnim)
      .Required()
      .Field("lowFuelVoice", &FuelManager::lowFuelVoice)
      .Required()
      .Field("fuelText", &FuelManager::fuelText)
      .Required()
      .State("fuelAmount", &FuelManager::fuelAmount)
      .Method("IncreaseFuel", &FuelManager::IncreaseFuel)
      .Method("ShowFuelBar", &FuelManager::ShowFuelBar)
      .Method("HideFuelBar", &FuelManager::HideFuelBar);
}

void FuelManager::OnEnabled() {
  ListenWhileEnabled(GameManager::OnGamePlaying, &FuelManager::ShowFuelBar);
  ListenWhileEnabled(GameManager::OnGameOut, &FuelManager::HideFuelBar);
}

void FuelManager::OnStarted() {
  fuelAmount = 1;
  fuelText->SetText("FUEL");
}

void FuelManager::IncreaseFuel(float amount) {
  // The tank holds at most 1, so a can of 0.1 taken at 0.95 adds only 0.05.
  fuelAmount = std::min(1.f, fuelAmount + amount);
  fuelBar->SetValue(fuelAmount);
}

void FuelManager::ShowFuelBar() {
  fuelBar->Object().SetActive(true);
  fuelAmount = 1;
  fuelBar->SetValue(fuelAmount);
  // Restarting gives each run its own 3 seconds before the drain and leaves a single routine
  // lowering the fuel.
  Restart(fuelEnum, Drain());
}

void FuelManager::HideFuelBar() {
  // Hiding the bar alone would let the drain go on and crash the hero later.
  Stop(fuelEnum);
  fuelBar->Object().SetActive(false);
}

// At the default rate of 0.01 a second, a full tank reaches the warning at 0.2 after about 80
// seconds of draining and runs dry after about 100. Fuel collected meanwhile is seen in the next
// frame, since the loop reads the shared amount.
Routine FuelManager::Drain() {
  co_await Seconds(kDrainDelay);
  while (fuelAmount > kDry) {
    fuelAmount -= decreaseRate * Time::Delta();
    fuelBar->SetValue(fuelAmount);
    if (fuelAmount <= kLowFuel) {
      WarnOfLowFuel();
    } else {
      fuelText->SetText("FUEL");
    }
    co_await NextFrame();
  }
  // The loop can end slightly above or below zero, so the amount is set to exactly 0.
  fuelAmount = 0;
  SoundManager::SetMusicVolume(1);
  playerAnim->SetEnabled(true);
  playerAnim->SetTrigger("SINK");
  GameManager::Player()->SlowDown();
  // Leaves the sinking animation a moment to begin before the crash.
  co_await Seconds(kSinkTime);
  GameManager::Player()->Crash();
  fuelBar->Get<Animator>()->SetBool("BLINK", true);
}

void FuelManager::WarnOfLowFuel() {
  SoundManager::SetMusicVolume(1);
  // This runs each frame while fuel is low, and the check keeps the voice from being started over
  // while it plays.
  if (!lowFuelVoice->IsPlaying()) lowFuelVoice->PlayDelayed(kVoiceDelay);
  fuelText->SetText("LOW ON FUEL");
  fuelBar->Get<Animator>()->SetBool("BLINK", true);
}

void Fuel::Describe(Type<Fuel>& type) { type.Base<Powerup>().Field("boostAmount", &Fuel::boostAmount); }

void Fuel::ApplyPowerup() {
  // Without a tank in the scene the can adds nothing, but the message and the completion still
  // follow.
  if (const Ref<FuelManager> tank = Scene::FindFirst<FuelManager>()) tank->IncreaseFuel(boostAmount);
  GameManager::ShowInfo("Fuel Collected");
  Complete();
}

}  // namespace dravik
