/*
 * Draws the hit-point levels of the store and carries out their purchase. Populate copies one item
 * from the template for each level of a group and lays the lock over a closed group. A purchase
 * takes the credits, saves the level, updates the player's stat and then has StoreMenu build all
 * the rows anew.
 */
#include "meta/store/hp_item.h"

#include "core/game_manager.h"
#include "engine/scene/type.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "meta/store/health_manager.h"
#include "meta/store/rows.h"
#include "meta/store/store_menu.h"

namespace dravik {
namespace {

constexpr Color kFaded{1, 1, 1, 100 / 255.0f};

}  // namespace

void HPItem::Describe(Type<HPItem>& type) {
  type.Field("imageLogo", &HPItem::imageLogo).Field("textTitle", &HPItem::textTitle);
  type.Field("textRank", &HPItem::textRank).Field("sliderProgress", &HPItem::sliderProgress);
  type.Field("textCost", &HPItem::textCost).Field("button", &HPItem::button);
  type.Field("tickAchieved", &HPItem::tickAchieved).Field("plusImage", &HPItem::plusImage);
  type.Field("coinImage", &HPItem::coinImage).Field("imageBG", &HPItem::imageBG);
  type.Field("imagePurchaseBG", &HPItem::imagePurchaseBG).Field("achievedBGColor", &HPItem::achievedBGColor);
  type.Method("PurchaseHP", &HPItem::PurchaseHP);
}

void HPItem::SetHPItem(const HPLevel& shown) {
  // The item keeps its own copy, from which PurchaseHP later takes the cost and the total.
  level = shown;
  imageLogo->SetPicture(level.imageLogo);
  textTitle->SetText(level.name);
  textRank->SetNumber(level.rank);
  sliderProgress->SetValue(level.hpTotal);
  textCost->SetNumber(level.cost);

  button->SetInteractable(CanBeBought());
  if (!CanBeBought()) imagePurchaseBG->SetColor(kFaded);
  // Populate makes each item fresh from the template, so only the look of an owned level is set
  // here. An item reused for another level would keep its tick and background.
  if (!level.isActive) return;
  plusImage->SetActive(false);
  coinImage->SetActive(false);
  textCost->Object().SetActive(false);
  tickAchieved->SetActive(true);
  imageBG->SetColor(achievedBGColor);
}

void HPItem::PurchaseHP() {
  // Asked again at the moment of purchase, since credits and owned rank may have changed after the
  // button was set.
  if (!CanBeBought()) return;
  GameManager::ChangeTotalCredits(-level.cost);
  HealthManager::instance->hPDatabase->SaveActiveHP(
      {.name = level.name, .isActive = true, .hpTotal = level.hpTotal, .rank = level.rank});
  GameManager::instance->UpdatePlayerStat();
  // Must stay last: it removes the group row that this item belongs to, and the new rows read the
  // credits and the rank changed above.
  StoreMenu::instance->RefreshAfterPurchase();
}

bool HPItem::CanBeBought() const {
  const int ownedRank = HealthManager::instance->hPDatabase->activeHPLevel.rank;
  // With rank 2 owned, only rank 3 qualifies, and a balance equal to its cost is enough.
  return level.rank == ownedRank + 1 && GameManager::TotalCredits() >= level.cost;
}

void HPLevelGrpItem::Describe(Type<HPLevelGrpItem>& type) {
  type.Field("hPItem", &HPLevelGrpItem::hPItem).Field("buttonLock", &HPLevelGrpItem::buttonLock);
  type.Field("textLock", &HPLevelGrpItem::textLock);
}

void HPLevelGrpItem::Populate(const HPLevelGroup& group) {
  for (const HPLevel& level : group.hPLevels) {
    HPItem& item = AddRow(*hPItem, Object(), fmt::format("Level{}", level.rank));
    item.SetHPItem(level);
    // The lock keeps fingers off the items, but would not stop the remote.
    if (!group.isActive) item.Object().GetInChildren<Button>()->SetInteractable(false);
  }
  textLock->SetText(group.name);
  buttonLock->SetActive(!group.isActive);
  // AddRow appends each item as the last child, so the lock has to be moved behind them again.
  buttonLock->SetSiblingIndex(Object().ChildCount() - 1);
}

}  // namespace dravik
