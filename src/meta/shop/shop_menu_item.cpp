/*
 * Runs the shop's rows and the look of a price button. A row copies its item from a template when
 * created, and UpdateStatus then derives its texts and overlay from the item's count and the
 * player's coins. A press buys or activates, asks the surrounding store to refresh, and starts the
 * shop items again so that the choice takes effect.
 */
#include "meta/shop/shop_menu_item.h"

#include "engine/scene/type.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "meta/shop/shop_item.h"
#include "meta/store/store_menu.h"

namespace dravik {
namespace {

constexpr Color kActivePrice{159 / 255.0f, 74 / 255.0f, 17 / 255.0f};
constexpr Color kInactivePrice{248 / 255.0f, 135 / 255.0f, 47 / 255.0f};
constexpr Color kInactivePicture{128 / 255.0f, 128 / 255.0f, 128 / 255.0f};

}  // namespace

void ShopMenuItem::Describe(Type<ShopMenuItem>& type) {
  type.Field("itemTemplate", &ShopMenuItem::itemTemplate).Required();
  type.State("item", &ShopMenuItem::item);
  type.Method("UpdateStatus", &ShopMenuItem::UpdateStatus).Method("OnPressed", &ShopMenuItem::OnPressed);
}

void ShopMenuItem::UpdateStatus() {
  const bool owned = item->IsOwned();
  costText->SetActive(!owned);
  costNumText->Object().SetActive(!owned);
  // The overlay marks just what can't be paid for; an owned item stays clear even when the coins
  // are short.
  disabledOverlay->SetActive(!owned && !item->CanAfford());
  if (owned) {
    statusText->SetText("OWNED");
  } else {
    statusText->SetText(item->CanAfford() ? "PURCHASE" : "NOT ENOUGH CREDITS");
  }
}

void ShopMenuItem::OnPressed() {
  // A full inventory turns the press into activation. With a maximum of 1 the first press buys and
  // later ones activate; with a maximum of 3 and a count of 1, a press buys another.
  if (item->IsInventoryFull()) {
    item->OnActivated();
  } else {
    item->TryPurchase();
  }
  // Coins and the active skin may have changed, which affects other rows as well. A row outside a
  // store skips this.
  if (const Ref<StoreMenu> store = Object().GetInParents<StoreMenu>()) store->RefreshItemStatus();
  // This is what puts a newly active skin on the hero, since activating it just stores its
  // identifier.
  for (const Ref<ShopItem>& each : Scene::FindAll<ShopItem>()) each->OnGameStarted();
}

void ShopMenuItem::OnCreated() {
  // UpdateStatus relies on the item and labels set here. The parts are found by name, so the row's
  // children must keep these names.
  item = itemTemplate->Copy(Object()).Get<ShopItem>();
  statusText = Object().Find("StatusText")->Get<Label>();
  costText = Object().Find("CostText");
  costNumText = Object().Find("CostNumber")->Get<Label>();
  disabledOverlay = Object().Find("DisabledOverlay");
  costNumText->SetNumber(item->Cost());
}

void ShipSkinMenuItem::Describe(Type<ShipSkinMenuItem>& type) {
  type.Base<ShopMenuItem>().Method("UpdateAchievement", &ShipSkinMenuItem::UpdateAchievement);
}

Ref<ShipSkin> ShipSkinMenuItem::Skin() const { return item.As<ShipSkin>(); }

void ShipSkinMenuItem::UpdateStatus() {
  ShopMenuItem::UpdateStatus();
  // Must follow the base call, which would otherwise write OWNED over it. Skin may be null when
  // the template holds another kind of item.
  if (Skin() && Skin()->IsActiveSkin()) statusText->SetText("ACTIVE");
}

void BuyButton::Describe(Type<BuyButton>& type) {
  type.Field("button", &BuyButton::button).Field("buttonImage", &BuyButton::buttonImage);
  type.Field("priceText", &BuyButton::priceText);
  type.Method("Activate", &BuyButton::Activate).Method("Deactivate", &BuyButton::Deactivate);
}

void BuyButton::Activate() {
  button->SetInteractable(true);
  buttonImage->SetColor(kWhite);
  priceText->SetColor(kActivePrice);
}

void BuyButton::Deactivate() {
  button->SetInteractable(false);
  buttonImage->SetColor(kInactivePicture);
  priceText->SetColor(kInactivePrice);
}

}  // namespace dravik
