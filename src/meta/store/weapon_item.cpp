/*
 * Shows one weapon in the store and handles its three offers: a charge for coins, charges for a
 * video, and an upgrade. The row stores just the weapon's name and looks up the current numbers in
 * the database for each action. Coins are checked again and taken before the change is saved, and
 * each completed action ends by having StoreMenu replace the rows.
 */
#include "meta/store/weapon_item.h"

#include "core/game_manager.h"
#include "engine/scene/type.h"
#include "engine/storage/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "meta/store/health_manager.h"
#include "meta/store/store_menu.h"
#include "services/sdk/vostrel_sdk.h"
#include "services/vad.h"

namespace dravik {
namespace {

constexpr float kLevelScale = 10;
constexpr int kChargesForVideo = 5;

std::string VideoDateKey(const std::string& weaponName) { return weaponName + "_date"; }

bool IsVideoOnOffer(const std::string& weaponName) {
  // The date of the last reward is kept under the weapon's own key, such as BOMB_date, so one
  // weapon's video does not use up another's. The offer returns when the current date differs from
  // the stored one.
  return VAD::instance->IsVideoAvailable() &&
         VOSTRELSDK::Util::getCurrentDate() != Prefs::GetString(VideoDateKey(weaponName));
}

}  // namespace

void WeaponItem::Describe(Type<WeaponItem>& type) {
  type.Field("imageLogo", &WeaponItem::imageLogo).Field("textTitle", &WeaponItem::textTitle);
  type.Field("textLevel", &WeaponItem::textLevel).Field("textAddedCount", &WeaponItem::textAddedCount);
  type.Field("textUpgradePrice", &WeaponItem::textUpgradePrice).Field("textEquipPrice", &WeaponItem::textEquipPrice);
  type.Field("progress", &WeaponItem::progress).Field("levelReached", &WeaponItem::levelReached);
  type.Field("buttonEquip", &WeaponItem::buttonEquip).Field("buttonAdEquip", &WeaponItem::buttonAdEquip);
  type.Field("buttonUpgrade", &WeaponItem::buttonUpgrade).Field("tickImage", &WeaponItem::tickImage);
  type.Method("EquipThis", &WeaponItem::EquipThis).Method("RequestVideo", &WeaponItem::RequestVideo);
  type.Method("UpgradeThis", &WeaponItem::UpgradeThis);
}

void WeaponItem::SetDetails(const Weapon& shown) {
  weaponName = shown.name;
  imageLogo->SetPicture(shown.logo);
  textTitle->SetText(shown.name);
  textLevel->SetText(fmt::format("Level {}", shown.currentLevel));
  textAddedCount->SetText(fmt::format("<size=50%>X</size> {}", shown.addedCount));
  textEquipPrice->SetNumber(shown.equipPrice);
  textUpgradePrice->SetNumber(shown.upgradePrice);
  progress->SetRange(0, kLevelScale);
  // Both sliders share the same scale of 0 to 10, so their lengths can be compared: a weapon at
  // level 2 of 5 fills one to a fifth and the other to half.
  progress->SetValue(static_cast<float>(shown.maxLevel));
  levelReached->SetRange(0, kLevelScale);
  levelReached->SetValue(static_cast<float>(shown.currentLevel));

  const bool topLevel = shown.currentLevel >= shown.maxLevel;
  tickImage->SetActive(topLevel);
  buttonUpgrade->Object().SetActive(!topLevel);
  buttonUpgrade->SetInteractable(GameManager::TotalCredits() >= shown.upgradePrice);

  const bool affordable = GameManager::TotalCredits() >= shown.equipPrice;
  // The two buttons exclude each other. The video appears only when the coins fall short and a
  // video is on offer; without one, the coin button stays visible but disabled.
  const bool video = !affordable && IsVideoOnOffer(shown.name);
  buttonAdEquip->Object().SetActive(video);
  buttonEquip->Object().SetActive(!video);
  buttonEquip->SetInteractable(affordable);
}

void WeaponItem::EquipThis() {
  // The price is copied out before AddCharges rewrites the database entry that Current refers to.
  const int price = Current().equipPrice;
  if (GameManager::TotalCredits() < price) return;
  GameManager::ChangeTotalCredits(-price);
  HealthManager::instance->weaponDatabase->AddCharges(weaponName, 1);
  SetWeaponTDStatus(weaponName, "coins");
  // Stays last, since it removes this row.
  StoreMenu::instance->RefreshAfterPurchase();
}

void WeaponItem::RequestVideo() { VAD::instance->ShowWeaponVideo(Current()); }

void WeaponItem::AdEquipThis(const Weapon& rewarded) {
  HealthManager::instance->weaponDatabase->AddCharges(rewarded.name, kChargesForVideo);
  // The date is stored with the reward and not in RequestVideo, so merely asking for a video
  // leaves the offer open.
  Prefs::SetString(VideoDateKey(rewarded.name), VOSTRELSDK::Util::getCurrentDate());
  SetWeaponTDStatus(rewarded.name, "rewarded");
  StoreMenu::instance->RefreshAfterPurchase();
}

void WeaponItem::UpgradeThis() {
  // A copy, so the level and price can be changed here without touching the database before the
  // save.
  Weapon weapon = Current();
  if (weapon.currentLevel >= weapon.maxLevel || GameManager::TotalCredits() < weapon.upgradePrice) return;
  // The old price is charged before the next one is worked out: at a price of 100 and a multiplier
  // of 1.5, this upgrade costs 100 and the following one 150.
  GameManager::ChangeTotalCredits(-weapon.upgradePrice);
  ++weapon.currentLevel;
  weapon.upgradePrice = SaturatingInt(static_cast<float>(weapon.upgradePrice) * weapon.upgradeMultiplier);
  GameManager::SaveWeapon(weapon);
  GameManager::TDLog_Homescreen(fmt::format("UpgradeWeapon_{}_{}", weapon.name, weapon.currentLevel));
  StoreMenu::instance->RefreshAfterPurchase();
}

void WeaponItem::SetWeaponTDStatus(std::string_view name, std::string_view mark) {
  // The marks depend on these exact weapon names; any other name leaves all three unchanged.
  if (name == "BOMB") GameManager::instance->bombPurchased = mark;
  if (name == "ZOBBA") GameManager::instance->trianglePurchased = mark;
  if (name == "ZURUDAD") GameManager::instance->hammerPurchased = mark;
}

const Weapon& WeaponItem::Current() const {
  const auto& weapons = HealthManager::instance->weaponDatabase->Weapons;
  // If the name is not found, the search yields the end position and at() throws instead of
  // reading past the array.
  return weapons.at(std::ranges::find(weapons, weaponName, &Weapon::name) - weapons.begin());
}

}  // namespace dravik
