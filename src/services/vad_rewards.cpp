/*
 * Pays out what a finished ad has earned, and handles a failed video and the restart of a run.
 * RewardPlayer takes the kind stored by the show methods, resets it and passes control to the
 * matching grant. The kinds that need several steps have helper functions, and the boost mode
 * reuses the one for single boosts.
 */
#include "core/game_manager.h"
#include "core/level/level_manager.h"
#include "hero/player_control.h"
#include "hero/powers/boost_control.h"
#include "meta/home/select_item.h"
#include "meta/missions/mission_item.h"
#include "meta/results/restart_menu.h"
#include "meta/results/revive_buttons.h"
#include "meta/store/weapon_item.h"
#include "services/reward_data.h"
#include "services/vad.h"
#include "world/intro/intro_villains.h"
#include "world/villains/villain_manager.h"

namespace dravik {
namespace {

void GrantRevive() {
  VAD::playerAdRevived = true;
  GameManager::instance->isPowersActive = false;
  GameManager::LevelManager()->HasRevived();
  ++VAD::singleRunAdReviveCount;
}

void GrantDoubleCoins() {
  RestartMenu::instance->ShowDoubleCreditsWindow();
  Log::Info("DOUBLE_COINS");
}

void GrantBoost(std::string_view boost) {
  // The boost is added first, so that it is already there when the player's boosts are applied.
  GameManager::boostControl()->AddBoostAfterAd(boost);
  GameManager::Player()->ApplyBoosts();
}

void GrantBoostMode() {
  for (const int giftDay : {0, 2, 4}) GameManager::GiftWeapon(giftDay, 1);
  GameManager::instance->HideMenuSystem();
  IntroVillains::instance->VillainCome();
  GameManager::Player()->RotateTowardsvillain();
  GrantBoost("HEADSTART");
}

}  // namespace

void VAD::RewardPlayer() {
  // Taking the kind and resetting it to "NONE" in one step means that a second call finds no prize
  // to grant again.
  const std::string reward = std::exchange(selectedReward, kNoReward);
  if (reward == "REVIVE") {
    GrantRevive();
  } else if (reward == "DOUBLE_COINS") {
    GrantDoubleCoins();
  } else if (reward == "PUMY" || reward == "HEADSTART" || reward == "HELMET") {
    GrantBoost(reward);
  } else if (reward == "WEAPON") {
    WeaponItem::AdEquipThis(selectedWeapon);
  } else if (reward == "BANK_COINS") {
    GameManager::instance->UIShowBankAdRewardPop();
  } else if (reward == "SKIP_OBJECTIVE") {
    GameManager::instance->homeScreenMissionItem->ClaimAllObjectives();
  } else if (reward == "BOOST_MODE") {
    GrantBoostMode();
  }
  // Coins are paid whatever the kind was, even "NONE". With 50 waiting, the exchange leaves 0 and
  // 50 is added; the next call reads 0 and skips the change.
  if (const int coins = RewardData::fyberRewardAmount.exchange(0)) GameManager::ChangeTotalCredits(coins);
}

void VAD::OnVideoError() {
  // The kind is only read here, so it stays selected after the error.
  if (selectedReward == "REVIVE") RestartMenu::instance->ShowRevive();
}

void VAD::RestartGame() {
  GameManager::instance->RestartGame();
  SelectItem::instance->SelectActivePavo();
  GameManager::Player()->SetInitialInvincibility(true);
  // This handle may be empty. The others in this method are followed without a test, so their
  // objects must exist before a restart.
  if (ReviveCoinCost::instance) ReviveCoinCost::instance->ResetAmount();
  GameManager::instance->CountDownStart();
  VillainManager::instance->ResetCurrentVillainDistance();
  willRestart = false;
}

}  // namespace dravik
