/*
 * Draws one hover's row in the store and carries out its button. What the row shows and does
 * follows from how far its rank lies above the best owned hover: owned ones can be equipped, the
 * next one bought, and later ones are out of reach. SetArmorItem copies the level, and later
 * presses work on that copy. Buying takes two steps, a popup from Press and then PurchaseArmor,
 * and the conditions are tested again at each.
 */
#include "meta/store/armor_item.h"

#include "core/game_manager.h"
#include "engine/scene/type.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "meta/home/select_item.h"
#include "meta/store/health_manager.h"
#include "meta/store/store_menu.h"

namespace dravik {
namespace {

// The slider's full scale, so an armor of 3 fills three quarters of it.
constexpr float kHighestArmor = 4;
constexpr Color kBuyTint{9 / 255.0f, 1, 0, 1};
constexpr Color kUnavailableTint{157 / 255.0f, 157 / 255.0f, 157 / 255.0f, 1};
constexpr Color kEquippedTint{0, 214 / 255.0f, 1, 1};
constexpr Color kEquipTint{240 / 255.0f, 1, 0, 1};

}  // namespace

void ArmorItem::Describe(Type<ArmorItem>& type) {
  type.Field("imageLogo", &ArmorItem::imageLogo).Field("textTitle", &ArmorItem::textTitle);
  type.Field("sliderProgress", &ArmorItem::sliderProgress).Field("textCost", &ArmorItem::textCost);
  type.Field("button", &ArmorItem::button).Field("textEquip", &ArmorItem::textEquip);
  type.Field("coinImage", &ArmorItem::coinImage).Field("yellowButton", &ArmorItem::yellowButton);
  type.Field("equipButton", &ArmorItem::equipButton).Field("imageBG", &ArmorItem::imageBG);
  type.Field("achievedBGColor", &ArmorItem::achievedBGColor).Field("activeBGColor", &ArmorItem::activeBGColor);
  type.Method("Press", &ArmorItem::Press).Method("ShowGotItPop", &ArmorItem::ShowGotItPop);
  type.Method("ShowNotEnoughCoins", &ArmorItem::ShowNotEnoughCoins).Method("PurchaseArmor", &ArmorItem::PurchaseArmor);
  type.Method("OnAvailableButtonClick", &ArmorItem::OnAvailableButtonClick);
}

bool ArmorItem::SetArmorItem(const ArmorLevel& shown) {
  level = shown;
  imageLogo->SetPicture(level.imageLogo);
  textTitle->SetText(level.name);
  sliderProgress->SetRange(0, kHighestArmor);
  sliderProgress->SetValue(level.armorTotal);
  textCost->SetNumber(level.cost);

  // With rank 1 owned, hovers 0 and 1 give -1 and 0, hover 2 gives 1, and hover 3 gives 2.
  const int ranksAbove = RanksAboveOwned();
  // Coins are left out on purpose of this test: the next hover stays pressable when they are
  // short, so that Press can say so.
  button->SetInteractable(ranksAbove <= 1);
  if (ranksAbove > 1) {
    SetButton("N/A", kUnavailableTint);
  } else if (ranksAbove == 1) {
    SetButton("Buy", kBuyTint);
  } else {
    // An owned hover has no price to show. This method does not bring these parts back, so a row
    // used for an owned hover can't be reused for one on sale.
    coinImage->SetActive(false);
    textCost->Object().SetActive(false);
    yellowButton->SetActive(false);
    const bool ridden = SelectItem::RiddenHover() == level.name;
    imageBG->SetColor(ridden ? activeBGColor : achievedBGColor);
    SetButton(ridden ? "Equipped" : "Equip", ridden ? kEquippedTint : kEquipTint);
  }
  return CanBeBought();
}

void ArmorItem::Press() {
  if (RanksAboveOwned() <= 0) {
    OnAvailableButtonClick();
  } else if (CanBeBought()) {
    ShowGotItPop();
  } else {
    ShowNotEnoughCoins();
  }
}

void ArmorItem::ShowGotItPop() {
  // Also registered by name, so it can be called without Press and tests for itself.
  if (CanBeBought()) StoreMenu::instance->ShowGotArmorPop(*this, level);
}

void ArmorItem::ShowNotEnoughCoins() { GameManager::instance->ShowNotEnoughCoinsPop(); }

void ArmorItem::OnAvailableButtonClick() {
  SelectItem::instance->SelectPlayerItem(level.rank);
  GameManager::TDLog_Homescreen("SelectHover_" + level.name);
  // Set up after the selection, so that the Equipped mark moves from the old row to the new one.
  StoreMenu::instance->SetupArmorItems();
}

void ArmorItem::PurchaseArmor() {
  // The coins may have changed since the popup was opened. A repeated call is stopped too: after
  // Grant the rank difference is 0, so nothing is charged twice.
  if (!CanBeBought()) return;
  GameManager::ChangeTotalCredits(-level.cost);
  GameManager::TDLog_Homescreen("PurchaseHover_" + level.name);
  // Grant raises the owned rank, which the refresh below depends on to offer the next hover.
  HealthManager::instance->armorDatabase->Grant(level.rank);
  StoreMenu::instance->RefreshAfterPurchase();
}

int ArmorItem::RanksAboveOwned() const {
  return level.rank - HealthManager::instance->armorDatabase->latestArmorLevel.rank;
}

// The price may use up the last coin: 500 coins buy a hover that costs 500.
bool ArmorItem::CanBeBought() const { return RanksAboveOwned() == 1 && GameManager::TotalCredits() >= level.cost; }

void ArmorItem::SetButton(std::string_view text, Color tint) {
  textEquip->SetText(text);
  equipButton->SetColor(tint);
}

}  // namespace dravik
