/*
 * Keeps the count of uses left for one hover in the preferences and makes that hover the ridden
 * one when it is bought, rented or given. The calls build on each other: renting is a purchase
 * followed by leaving the store, and a purchase is a gift preceded by a change of the hero's
 * model. The name of the ridden hover goes through SelectItem, so no item records by itself that
 * it is ridden.
 */
#include "meta/home/store_item.h"

#include "core/game_manager.h"
#include "engine/render/picture.h"
#include "engine/scene/type.h"
#include "engine/storage/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/opacity_group.h"
#include "hero/player_control.h"
#include "meta/home/select_item.h"

namespace dravik {
namespace {

// A hover named "Falcon" keeps its count under "Falcon_Uses_Left", so changing an objectName
// leaves the old count behind under the old key.
std::string UsesKey(const std::string& hover) { return hover + "_Uses_Left"; }

}  // namespace

void StoreItem::Describe(Type<StoreItem>& type) {
  type.Field("objectName", &StoreItem::objectName).Required();
  type.Field("figure", &StoreItem::figure).Required();
  type.Field("maxUses", &StoreItem::maxUses).Field("vehicleThumb", &StoreItem::vehicleThumb);
  type.Property("usesLeft", &StoreItem::GetUsesLeft).State("isThisBonusCar", &StoreItem::isThisBonusCar);
  type.Method("SetUsesLeftToMaximum", &StoreItem::SetUsesLeftToMaximum).Method("ShowDemo", &StoreItem::ShowDemo);
  type.Method("SetActivePavoName", &StoreItem::SetActivePavoName).Method("RentThisPavo", &StoreItem::RentThisPavo);
  type.Method("PurchaseThisPavo", &StoreItem::PurchaseThisPavo).Method("BonusGiftPavo", &StoreItem::BonusGiftPavo);
  type.Method("ExitStoreAndStartGame", &StoreItem::ExitStoreAndStartGame);
  type.Method("MakeThisBonusCar", &StoreItem::MakeThisBonusCar).Method("GetUsesLeft", &StoreItem::GetUsesLeft);
  type.Property("ObjectName", &StoreItem::ObjectName);
}

int StoreItem::GetUsesLeft() const { return Prefs::GetInt(UsesKey(objectName)); }

void StoreItem::SetUsesLeftToMaximum() { Prefs::SetInt(UsesKey(objectName), maxUses); }

void StoreItem::SetActivePavoName() { SelectItem::SetRiddenHover(objectName); }

void StoreItem::ShowDemo() { GameManager::Player()->SetShipModel(figure); }

void StoreItem::PurchaseThisPavo() {
  ShowDemo();
  BonusGiftPavo();
}

void StoreItem::RentThisPavo() {
  PurchaseThisPavo();
  ExitStoreAndStartGame();
}

// The item has to sit two levels below the store panel, and the button's path is looked up from
// that panel.
void StoreItem::ExitStoreAndStartGame() {
  SceneObject& panel = *Object().Parent()->Parent();
  panel.Get<OpacityGroup>()->SetAlpha(0);
  panel.SetActive(false);
  panel.Find("LowerButtonGRP/PlayButtonDrive")->Get<Button>()->Click();
}

// The refill sets the count and does not add to it: with maxUses 5 and 2 left, the result is 5,
// not 7.
void StoreItem::BonusGiftPavo() {
  SetUsesLeftToMaximum();
  SetActivePavoName();
}

void StoreItem::MakeThisBonusCar() {
  isThisBonusCar = true;
  BonusGiftPavo();
}

}  // namespace dravik
