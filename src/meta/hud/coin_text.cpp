/*
 * Writes the coin number it is handed and plays the collecting animation, going back to 0 whenever
 * a run is about to start.
 */
#include "meta/hud/coin_text.h"

#include "core/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/scene/type.h"
#include "engine/ui/label.h"

namespace dravik {

void CoinText::Describe(Type<CoinText>& type) {
  type.Field("anim", &CoinText::anim)
      .Field("cointext", &CoinText::cointext)
      .Method("UpdateCoinText", &CoinText::UpdateCoinText);
}

void CoinText::OnEnabled() {
  ListenWhileEnabled(GameManager::OnAboutToPlay, [this] { UpdateCoinText(0); });
}

void CoinText::UpdateCoinText(int coinValue) {
  cointext->SetNumber(coinValue);
  // The number is set even while the animator is off.
  if (anim->IsActiveAndEnabled()) anim->SetTrigger("COLLECTED");
}

}  // namespace dravik
