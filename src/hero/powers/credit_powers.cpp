/*
 * Two powers pay out credits when applied. BagOfCredits then reports itself complete, while
 * BonusCredits plays its sound and makes no such call.
 */
#include "hero/powers/credit_powers.h"

#include "core/game_manager.h"
#include "core/sound_manager.h"
#include "engine/scene/type.h"

namespace dravik {

void BagOfCredits::Describe(Type<BagOfCredits>& type) {
  type.Base<Powerup>().Field("bonusAmount", &BagOfCredits::bonusAmount);
}

void BagOfCredits::ApplyPowerup() {
  GameManager::AwardCredits(bonusAmount);
  Complete();
}

void BonusCredits::Describe(Type<BonusCredits>& type) {
  type.Base<Powerup>().Field("bonusAmount", &BonusCredits::bonusAmount);
}

void BonusCredits::ApplyPowerup() {
  GameManager::AwardCredits(bonusAmount);
  SoundManager::PlaySfx(collectedSfx);
}

}  // namespace dravik
