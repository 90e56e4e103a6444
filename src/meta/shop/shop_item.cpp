/*
 * Keeps shop items as counts in the preferences and puts the owned ones to work. A purchase takes
 * the coins, raises the count and calls OnActivated, while the effect itself comes from Apply,
 * which OnGameStarted runs for an owned item. A skin's activation just stores its identifier; its
 * model reaches the hero through Apply or SetTempModel. Items with the same itemID share one
 * count.
 */
#include "meta/shop/shop_item.h"

#include "core/game_manager.h"
#include "engine/scene/type.h"
#include "engine/storage/prefs.h"
#include "hero/player_control.h"

namespace dravik {
namespace {

constexpr int kDefaultStock = 3;
constexpr std::string_view kActiveSkinKey = "ActiveSkin";
constexpr std::string_view kFirstSkin = "Skate01";

}  // namespace

void ShopItem::Describe(Type<ShopItem>& type) {
  type.Field("itemID", &ShopItem::itemID).Field("cost", &ShopItem::cost);
  type.Field("maxInventoryCount", &ShopItem::maxInventoryCount).Field("isConsumable", &ShopItem::isConsumable);
  type.Field("ownByDefault", &ShopItem::ownByDefault).Property("Count", &ShopItem::Count, &ShopItem::SetCount);
  type.Method("TryPurchase", &ShopItem::TryPurchase).Method("RemoveFromInventory", &ShopItem::RemoveFromInventory);
  type.Method("OnGameStarted", &ShopItem::OnGameStarted).Method("OnActivated", &ShopItem::OnActivated);
  type.Method("Apply", &ShopItem::Apply).Property("IsOwned", &ShopItem::IsOwned);
  type.Method("CanAfford", &ShopItem::CanAfford).Method("IsInventoryFull", &ShopItem::IsInventoryFull);
}

int ShopItem::Count() const { return Prefs::GetInt(itemID); }

bool ShopItem::CanAfford() const { return GameManager::TotalCredits() >= cost; }

bool ShopItem::TryPurchase() {
  // Both checks come before any change, so a refused purchase costs nothing.
  if (!CanAfford() || IsInventoryFull()) return false;
  GameManager::ChangeTotalCredits(-cost);
  SetCount(Count() + 1);
  OnActivated();
  return true;
}

void ShopItem::OnGameStarted() {
  // The default stock is given whenever the count is 0, not just once. A consumable owned by
  // default goes 3, 2, 1, 0 over its uses and then starts from 3 again.
  if (ownByDefault && Count() == 0) SetCount(kDefaultStock);
  if (!IsOwned()) return;
  Apply();
  // Apply has already run, so the last one still takes effect before the count drops to 0.
  if (isConsumable) SetCount(Count() - 1);
}

void ShopItem::SetCount(int count) { Prefs::SetInt(itemID, count); }

void ShipSkin::Describe(Type<ShipSkin>& type) {
  type.Base<ShopItem>().Field("shipModel", &ShipSkin::shipModel).Required();
  type.Method("SetAsActiveSkin", &ShipSkin::SetAsActiveSkin).Method("SetTempModel", &ShipSkin::SetTempModel);
  type.Property("IsActiveSkin", &ShipSkin::IsActiveSkin);
}

// With nothing stored, the first skin counts as active.
bool ShipSkin::IsActiveSkin() const { return Prefs::GetString(kActiveSkinKey, kFirstSkin) == itemID; }

void ShipSkin::SetAsActiveSkin() { Prefs::SetString(kActiveSkinKey, itemID); }

void ShipSkin::SetTempModel() { GameManager::Player()->SetShipModel(shipModel); }

void ShipSkin::Apply() {
  // OnGameStarted reaches this for any owned skin; without the check, whichever ran last would
  // decide the hero's model.
  if (IsActiveSkin()) SetTempModel();
}

void CreditMultiplier::Describe(Type<CreditMultiplier>& type) {
  type.Base<ShopItem>().Field("creditMultiplier", &CreditMultiplier::creditMultiplier);
}

void CreditMultiplier::Apply() { GameManager::SetCreditMultiplier(creditMultiplier); }

}  // namespace dravik
