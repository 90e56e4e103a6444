/*
 * Empties an energy gauge with the distance run and halts the game when nothing is left.
 * DrainEnergy works from a base, the energy and the distance at the last refill or save, and
 * FillEnergy sets a new base before it resumes the game. The gauge is stored at the end of a run
 * and read back at the start of the scene.
 */
#include "hero/powers/pavo_energy.h"

#include "core/game_manager.h"
#include "core/level/level_manager.h"
#include "engine/scene/type.h"
#include "engine/storage/prefs.h"
#include "engine/ui/slider.h"

namespace dravik {
namespace {

constexpr const char* kEnergyKey = "EnergyAvailable";
constexpr float kDrainPeriod = 0.5f;

}  // namespace

void PavoEnergy::Describe(Type<PavoEnergy>& type) {
  type.Field("energySliders", &PavoEnergy::energySliders)
      .Field("drainAmount", &PavoEnergy::drainAmount)
      .State("energyAvailable", &PavoEnergy::energyAvailable)
      .Property("AvailableEnergy", &PavoEnergy::AvailableEnergy, &PavoEnergy::SetAvailableEnergy)
      .Method("DrainEnergy", &PavoEnergy::DrainEnergy)
      .Method("FillEnergy", &PavoEnergy::FillEnergy)
      .Method("SetEnergyAmount", &PavoEnergy::SetEnergyAmount)
      .Method("GetEnergyAmount", &PavoEnergy::GetEnergyAmount);
}

// With nothing saved yet the gauge counts as full.
float PavoEnergy::AvailableEnergy() { return Prefs::GetFloat(kEnergyKey, 1); }

void PavoEnergy::SetAvailableEnergy(float value) { Prefs::SetFloat(kEnergyKey, value); }

void PavoEnergy::OnEnabled() { ListenWhileEnabled(GameManager::OnGameOut, &PavoEnergy::SetEnergyAmount); }

void PavoEnergy::OnStarted() {
  GetEnergyAmount();
  ScheduleRepeating("DrainEnergy", kDrainPeriod, kDrainPeriod);
  ShowEnergy();
}

void PavoEnergy::DrainEnergy() {
  // Distance is only charged during play, which also keeps a halted game from being halted again
  // by the next tick.
  if (GameManager::GameState() != GAMESTATE::Playing) return;
  // A refill in an earlier run leaves `previousDistance` ahead of this one, which must not add energy.
  const float energyDistance = std::max(0.f, GameManager::LevelManager()->TotalDistance() - previousDistance);
  // The gauge is worked out from the base each time, not lowered step by step, so the length of
  // the period doesn't change the result. From a base of 1 and the default drain of 0.0001, a
  // distance of 3000 leaves 0.7.
  energyAvailable = std::max(0.f, currentEnergyAmount - energyDistance * drainAmount);
  ShowEnergy();
  if (energyAvailable > 0) return;
  // Tells FillEnergy that the empty gauge, and not the player, brought the game to the menu state.
  hasStoppedRun = true;
  Time::SetScale(0);
  GameManager::SetGameState(GAMESTATE::Menu);
}

void PavoEnergy::FillEnergy() {
  // The countdown resumes only a paused run, and the empty gauge has left this one in the menu state.
  if (std::exchange(hasStoppedRun, false)) GameManager::SetGameState(GAMESTATE::Paused);
  Time::SetScale(1);
  energyAvailable = currentEnergyAmount = 1;
  // The base energy and its distance must change together, or the distance already run would be
  // charged against the new energy.
  previousDistance = GameManager::LevelManager()->TotalDistance();
  SetAvailableEnergy(1);
  GameManager::instance->ResumeGame();
}

void PavoEnergy::SetEnergyAmount() {
  SetAvailableEnergy(energyAvailable);
  currentEnergyAmount = energyAvailable;
}

void PavoEnergy::GetEnergyAmount() { energyAvailable = currentEnergyAmount = AvailableEnergy(); }

void PavoEnergy::ShowEnergy() const {
  for (const Ref<Slider>& slider : energySliders) slider->SetValue(energyAvailable);
}

}  // namespace dravik
