/*
 * Keeps the coin counts and the distance record. Coins won in a run gather in `creditsThisRace`
 * through AwardCredits, and BankCredits later moves to the stored wallet whatever part
 * `bankedCredits` does not cover yet; AddCredits pays the wallet directly. CheckRecord compares
 * the run's distance with `targetDistance`: it first puts a marker on the road ahead of the old
 * record, then stores the new one as it grows.
 */
#include "core/game_manager.h"
#include "core/gstrings.h"
#include "core/level/level_manager.h"
#include "engine/content/scene_loader.h"
#include "engine/render/mesh_merger.h"
#include "engine/scene/type.h"
#include "engine/storage/prefs.h"
#include "engine/ui/label.h"
#include "meta/hud/coin_text.h"
#include "meta/hud/hud.h"
#include "meta/menus/menu_system.h"
#include "meta/missions/mission_control.h"
#include "meta/shop/shop_item.h"

namespace dravik {
namespace {

constexpr std::string_view kTotalCredits = "TotalCredits";
constexpr std::string_view kLifetimeCredits = "LifetimeCredits";
constexpr std::string_view kRecordDistance = "RecordDistance";
constexpr std::string_view kBossesKilled = "TotalVillains";

constexpr float kShortestMarkedRecord = 500;
constexpr float kRecordMarkerSeconds = 20;

}  // namespace

void GameManager::DescribeCredits(Type<GameManager>& type) {
  type.Field("newRecordCelebrationObject", &GameManager::newRecordCelebrationObject)
      .Required()
      .Property("TotalCredits", &GameManager::TotalCredits, &GameManager::SetTotalCredits)
      .Property("LifetimeCredits", &GameManager::LifetimeCredits, &GameManager::SetLifetimeCredits)
      .Property("RecordDistance", &GameManager::RecordDistance, &GameManager::StoreRecordDistance)
      .Property("BossKilledCount", &GameManager::BossKilledCount, &GameManager::SetBossKilledCount)
      .Property("BigEnemiesKilledCount", &GameManager::BigEnemiesKilledCount, &GameManager::SetBigEnemiesKilledCount)
      .Property("CreditsThisRace", &GameManager::CreditsThisRace)
      .State("creditsThisRace", &GameManager::creditsThisRace)
      .State("bigEnemiesKilledCount", &GameManager::bigEnemiesKilledCount)
      .State("creditMultiplier", &GameManager::creditMultiplier)
      .State("targetDistance", &GameManager::targetDistance)
      .State("brokenRecord", &GameManager::brokenRecord)
      .State("hasShownBanner", &GameManager::hasShownBanner)
      .State("celebration", &GameManager::celebration)
      .Method("AwardCredits", &GameManager::AwardCredits)
      .Method("AddCredits", &GameManager::AddCredits)
      .Method("SetCreditMultiplier", &GameManager::SetCreditMultiplier)
      .Method("SetRecordDistance", &GameManager::SetRecordDistance)
      .Method("CelebrateNewRecordDelete", &GameManager::CelebrateNewRecordDelete)
      .Method("CheatMillionCoins", &GameManager::CheatMillionCoins)
      .Method("ClearInventory", &GameManager::ClearInventory)
      .Method("DebugLoadMerge", &GameManager::DebugLoadMerge);
}

int GameManager::TotalCredits() { return Prefs::GetInt(kTotalCredits); }

// The wallet cannot go below zero: taking 80 from 50 stores 0, so a caller that charges a price
// must check the balance first. The label reads the value back and so shows the clamped number.
void GameManager::SetTotalCredits(int credits) {
  Prefs::SetInt(kTotalCredits, std::max(credits, 0));
  Prefs::SaveAtEndOfFrame();
  instance->textTotalCoins->SetNumber(TotalCredits());
}

int GameManager::LifetimeCredits() { return Prefs::GetInt(kLifetimeCredits); }

void GameManager::SetLifetimeCredits(int credits) { Prefs::SetInt(kLifetimeCredits, std::max(credits, 0)); }

float GameManager::RecordDistance() { return Prefs::GetFloat(kRecordDistance); }

// Overwrites without comparing; SetRecordDistance makes the check that keeps a shorter run from
// replacing the record.
void GameManager::StoreRecordDistance(float distance) { Prefs::SetFloat(kRecordDistance, distance); }

int GameManager::BossKilledCount() { return Prefs::GetInt(kBossesKilled); }

void GameManager::SetBossKilledCount(int count) { Prefs::SetInt(kBossesKilled, count); }

void GameManager::SetBigEnemiesKilledCount(int count) {
  instance->bigEnemiesKilledCount = count;
  Prefs::SetInt(GStrings::BigEnemiesKilledCount, count);
}

// The difference must be taken before the banked mark moves up. With 120 coins in the run and 80
// already banked, this moves and returns 40; a second call with no new coins returns 0.
int GameManager::BankCredits() {
  const int coins = UnbankedCredits();
  instance->bankedCredits = instance->creditsThisRace;
  ChangeTotalCredits(coins);
  return coins;
}

// Rounds up: 3 coins at a multiplier of 1.5 make 4.5 and award 5. The sums saturate instead of
// overflowing. The wallet is left alone, and the missions get the run's total, not this award.
void GameManager::AwardCredits(int credit) {
  const int award = SaturatingInt(std::ceil(static_cast<float>(credit) * instance->creditMultiplier));
  instance->creditsThisRace = SaturatingAdd(instance->creditsThisRace, award);
  instance->coinText->UpdateCoinText(instance->creditsThisRace);
  MissionControl::SubmitCoins(instance->creditsThisRace);
}

void GameManager::AddCredits(int credit) {
  ChangeTotalCredits(credit);
  instance->coinText->UpdateCoinText(TotalCredits());
}

void GameManager::CheckRecord() {
  // Left on its parked block, the marker would show a second time when the block comes round again.
  if (celebration && !celebration->IsActiveInScene()) CelebrateNewRecordDelete();

  const float distance = levelManager->TotalDistance();
  if (distance > targetDistance) {
    // Asked before the flag is set, so the HUD hears of the record once, although the branch runs
    // again on each later check.
    if (!brokenRecord) menuSystem->HUD()->OnNewRecord();
    brokenRecord = true;
    SetRecordDistance();
  } else if (!hasShownBanner &&
             distance >= std::max(targetDistance - levelManager->horizonDist, kShortestMarkedRecord)) {
    // With a record of 2000 and a horizon of 300, the marker goes up from 1700 on; with a record
    // of 600, from 500 instead of 300. A record below 500 is beaten before the marker is due, so
    // it gets none.
    CelebrateNewRecord();
    hasShownBanner = true;
  }
}

void GameManager::SetRecordDistance() {
  // A run that was left from the pause menu has raised the stored record without raising `targetDistance`.
  if (levelManager->TotalDistance() > std::max(targetDistance, RecordDistance())) {
    StoreRecordDistance(levelManager->TotalDistance());
  }
}

void GameManager::CelebrateNewRecord() {
  celebration = newRecordCelebrationObject;
  celebration->SetParent(levelManager->lastBlock);
  celebration->SetPosition({0, 0, levelManager->horizonDist});
  // Scheduled by the name registered in DescribeCredits, so the two must match. CheckRecord or the
  // return to the menus may take the marker away sooner.
  Schedule("CelebrateNewRecordDelete", kRecordMarkerSeconds);
}

// Empties `celebration` while handing the object over, so that CheckRecord does not find the same
// marker again.
void GameManager::CelebrateNewRecordDelete() { ResetObject(std::exchange(celebration, {}), ObjectType::POWERUP); }

void GameManager::CheatMillionCoins() { ChangeTotalCredits(1'000'000); }

void GameManager::ClearInventory() {
  for (const Ref<ShopItem>& item : Scene::FindAll<ShopItem>()) item->RemoveFromInventory();
}

// The flag is set before the load begins, so that it is in place when the scene comes up.
void GameManager::DebugLoadMerge(bool willMerge) {
  MeshMerger::willMerge = willMerge;
  SceneLoader::LoadInBackground(0);
}

}  // namespace dravik
