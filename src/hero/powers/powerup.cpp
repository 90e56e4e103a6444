/*
 * Provides the steps that powers share: announcing with a countdown and credits, reporting
 * completion to PowerupManager, and sending the pick-up back to its pool. An exclusive power that
 * starts sets the game-wide isPowersActive together with its own isApplied. Each frame the enabled
 * exclusive powers compare the two, and one that sees the first without the second returns its
 * pick-up.
 */
#include "hero/powers/powerup.h"

#include "core/game_manager.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/type.h"
#include "hero/powers/powerup_manager.h"

namespace dravik {

// Complete is registered under the name "Reset", and FreeAFriend schedules it by that name, so the
// string must stay as it is.
void Powerup::Describe(Type<Powerup>& type) {
  type.Field("collectedSfx", &Powerup::collectedSfx)
      .Field("infoText", &Powerup::infoText)
      .Method("ApplyPowerup", &Powerup::ApplyPowerup)
      .Method("Cancel", &Powerup::Cancel)
      .Method("Reset", &Powerup::Complete);
}

void Powerup::Announce(int bonus, float duration, float fade) const {
  GameManager::ShowCountdown(infoText, duration, fade);
  GameManager::AwardCredits(bonus);
}

void Powerup::AnnounceWithBonus(int bonus, float duration, float fade) const {
  GameManager::ShowCountdown(fmt::format("{} +{}", infoText, bonus), duration, fade);
  GameManager::AwardCredits(bonus);
}

void Powerup::Complete() { PowerupManager::OnPowerupCompleted(*this); }

void Powerup::ReturnPickup() const {
  if (const Ref<SceneObject> pickup = Object().Parent()) ReturnToPowerups(*pickup);
}

void ExclusivePowerup::Describe(Type<ExclusivePowerup>& type) {
  type.Base<Powerup>()
      .Field("fadeInTime", &ExclusivePowerup::fadeInTime)
      .Field("creditBonus", &ExclusivePowerup::creditBonus);
}

void ExclusivePowerup::MarkApplied() {
  GameManager::instance->isPowersActive = true;
  isApplied = true;
}

// Cancel is virtual, so this base-class pointer still reaches an override such as
// SpeedBoost::Cancel.
void ExclusivePowerup::OnEnabled() { ListenWhileEnabled(GameManager::OnBossCome, &Powerup::Cancel); }

void ExclusivePowerup::OnFrame() {
  if (GameManager::instance->isPowersActive && !isApplied) ReturnPickup();
}

Ref<SceneObject> IdlePowerupCopy(Ref<SceneObject> original) {
  return GameManager::GetObject(original, GameManager::ObjectType::POWERUP);
}

void ReturnToPowerups(SceneObject& object) { GameManager::ResetObject(object, GameManager::ObjectType::POWERUP); }

}  // namespace dravik
