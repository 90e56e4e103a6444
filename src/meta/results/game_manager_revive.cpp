/*
 * Registers the revive members by name, and takes the payment and keeps the counts for a coin
 * revive, which RestartMenu asks for in that order.
 */
#include "core/game_manager.h"
#include "engine/scene/type.h"
#include "meta/hud/coin_text.h"
#include "meta/results/revive_buttons.h"

namespace dravik {

void GameManager::DescribeRevive(Type<GameManager>& type) {
  type.State("reviveValue", &GameManager::reviveValue)
      .Method("DeductReviveCost", &GameManager::DeductReviveCost)
      .Method("ReviveCoins", &GameManager::ReviveCoins)
      .Method("ReviveVideo", &GameManager::ReviveVideo)
      .Method("ReviveClose", &GameManager::ReviveClose);
}

void GameManager::DeductReviveCost() {
  // The wallet pays first and the run's unbanked coins cover the rest: at a price of 1000 with 700
  // in the wallet, 300 come from the run.
  const int fromWallet = std::min(ReviveCoinCost::Amount(), TotalCredits());
  ChangeTotalCredits(-fromWallet);
  creditsThisRace -= std::min(ReviveCoinCost::Amount() - fromWallet, UnbankedCredits());
  coinText->UpdateCoinText(creditsThisRace);
}

void GameManager::ReviveCoins() {
  ++reviveNumber;
  ++singleRunCoinReviveCount;
}

}  // namespace dravik
