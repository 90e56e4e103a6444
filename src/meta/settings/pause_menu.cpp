/*
 * Fills in the pause screen's numbers and keeps one audio source in step with the game's events.
 * The readout takes its values from GameManager when its object is enabled or ShowDistance is
 * called. The sound starts on enabling, holds its place during a pause and is stopped by
 * OnGameOut. The ways back go through ResumeSound, which asks for the effects setting again.
 */
#include "meta/settings/pause_menu.h"

#include "core/game_manager.h"
#include "core/level/level_manager.h"
#include "core/sound_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/type.h"
#include "engine/ui/label.h"

namespace dravik {
namespace {

// Rounds up, so 12.1 is shown as 13, and skips a label that is not set.
void ShowRoundedUp(Ref<Label> label, double value) {
  if (label) label->SetNumber(SaturatingInt(std::ceil(value)));
}

}  // namespace

void PauseMenuDistance::Describe(Type<PauseMenuDistance>& type) {
  type.Field("distanceText", &PauseMenuDistance::distanceText)
      .Field("recordText", &PauseMenuDistance::recordText)
      .Field("textCurrentCoinAmount", &PauseMenuDistance::textCurrentCoinAmount)
      .Method("ShowDistance", &PauseMenuDistance::ShowDistance);
}

void PauseMenuDistance::ShowDistance() {
  // Outside a pause the labels keep their last numbers.
  if (GameManager::GameState() != GAMESTATE::Paused) return;
  ShowRoundedUp(distanceText, GameManager::LevelManager()->TotalDistance());
  ShowRoundedUp(recordText, GameManager::RecordDistance());
  ShowRoundedUp(textCurrentCoinAmount, GameManager::CreditsThisRace());
}

void PauseSoundControl::Describe(Type<PauseSoundControl>& type) {
  type.Field("sound", &PauseSoundControl::sound).Method("ResumeSound", &PauseSoundControl::ResumeSound);
}

void PauseSoundControl::OnEnabled() {
  ListenWhileEnabled(GameManager::OnGamePaused, &PauseSoundControl::PauseSound);
  ListenWhileEnabled(GameManager::OnGameOut, [this] { sound->Stop(); });
  // Waits out the countdown before resuming. The name must match the one registered in Describe.
  ListenWhileEnabled(GameManager::OnGameResumed, [this] { Schedule("ResumeSound", GameManager::kCountdownSeconds); });
  ListenWhileEnabled(GameManager::OnGameMenus, &PauseSoundControl::ResumeSound);
  ListenWhileEnabled(GameManager::OnFocusReturned, &PauseSoundControl::ResumeSound);
  if (SoundManager::IsSfxOn()) sound->Play();
}

void PauseSoundControl::PauseSound() { sound->Pause(); }

void PauseSoundControl::ResumeSound() {
  if (SoundManager::IsSfxOn()) sound->Resume();
}

}  // namespace dravik
