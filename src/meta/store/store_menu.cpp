/*
 * Runs the store screen: Show reloads the databases, fills the three sections and opens one of
 * them. Each Setup method discards its section's rows and builds new ones from the database, so
 * the rows hold no state that has to survive. Purchases end in RefreshAfterPurchase, which repeats
 * this for all the sections and the wallet. Armor can also be bought through a popup, which
 * remembers the row it asks about until the answer comes.
 */
#include "meta/store/store_menu.h"

#include "core/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/scene/type.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui.h"
#include "hero/camera/cam_follow.h"
#include "meta/home/select_item.h"
#include "meta/popups/popup.h"
#include "meta/results/restart_menu.h"
#include "meta/store/armor_item.h"
#include "meta/store/health_manager.h"
#include "meta/store/hp_item.h"
#include "meta/store/rows.h"
#include "meta/store/weapon_item.h"
#include "services/vad.h"

namespace dravik {
namespace {

template <typename Row>
void ScrollTo(const std::vector<Ref<Row>>& rows, size_t index) {
  // The guard also protects the clamp below, where size() - 1 would wrap around for an empty list.
  // An index past the end means the last row: with ten rows, index 12 picks row 9.
  if (rows.empty()) return;
  Ui::ScrollIntoView(*rows[std::min(index, rows.size() - 1)]->Object().template GetInChildren<Button>());
}

}  // namespace

void StoreMenu::Describe(Type<StoreMenu>& type) {
  type.Base<MenuScreen>();
  type.Field("hpLevelGrpItem", &StoreMenu::hpLevelGrpItem).Field("characterHPContent", &StoreMenu::characterHPContent);
  type.Field("storeHPStatsWindow", &StoreMenu::storeHPStatsWindow).Field("availableFunds", &StoreMenu::availableFunds);
  type.Field("armorItem", &StoreMenu::armorItem).Field("characterArmorContent", &StoreMenu::characterArmorContent);
  type.Field("storeArmorStatsWindow", &StoreMenu::storeArmorStatsWindow).Field("toggleArmor", &StoreMenu::toggleArmor);
  type.Field("gotArmorPop", &StoreMenu::gotArmorPop).Field("textGotArmorname", &StoreMenu::textGotArmorname);
  type.Field("textGotArmorCost", &StoreMenu::textGotArmorCost).Field("ImageGotArmor", &StoreMenu::ImageGotArmor);
  type.Field("weaponItem", &StoreMenu::weaponItem).Field("weaponStatusWindow", &StoreMenu::weaponStatusWindow);
  type.Method("ExitStore", &StoreMenu::ExitStore).Method("RefreshItemStatus", &StoreMenu::RefreshItemStatus);
  type.Method("SetupHPItems", &StoreMenu::SetupHPItems).Method("SetupArmorItems", &StoreMenu::SetupArmorItems);
  type.Method("SetupWeaponItems", &StoreMenu::SetupWeaponItems).Method("ShowHpWindow", &StoreMenu::ShowHpWindow);
  type.Method("ShowArmorWindow", &StoreMenu::ShowArmorWindow)
      .Method("ShowWeaponsWindow", &StoreMenu::ShowWeaponsWindow);
  type.Method("CloseGotArmorPop", &StoreMenu::CloseGotArmorPop);
  type.Method("CancelGotArmorPop", &StoreMenu::CancelGotArmorPop);
}

void StoreMenu::Show(float fade, TransitionDirection direction, Callback callback) {
  // Comes before the Setup calls, which build their rows from the databases loaded here.
  HealthManager::instance->InitPlayerHealth();
  RefreshItemStatus();
  MenuScreen::Show(fade, direction, std::move(callback));
  gotArmorPop->Object().SetActive(false);
  SetupHPItems();
  SetupArmorItems();
  SetupWeaponItems();

  // Switching the toggle on reports it through its binding. Whoever comes back from the bank finds the section they
  // left.
  if (toggleArmor->IsOn() || direction == TransitionDirection::Back) {
    // Nothing is switched in this branch, so no report comes from the toggle and the section is
    // passed on directly.
    GameManager::instance->StoreCraftSection(toggleArmor);
  } else {
    toggleArmor->SetOn(true);
  }
  toggleArmor->Get<Animator>()->SetTrigger("Pressed");
  toggleArmor->Select();
}

void StoreMenu::ExitStore() {
  SelectItem::instance->SelectActivePavo();
  GameManager::ShowMainMenuScreen();
  CamFollow::instance->CamToHomePoint();
  VAD::instance->ShowInterstitialAd("Back_Upgrade");
}

void StoreMenu::SetupHPItems() {
  // Has to be declared before the rows are removed. It notes the focused path while the old rows
  // still stand, and its destructor hands the focus on at the end of the method, when the new rows
  // are in place.
  const FocusKeeper focus;
  RemoveRows<HPLevelGrpItem>(*characterHPContent);
  int index = 0;
  for (const HPLevelGroup& group : HealthManager::instance->hPDatabase->groups) {
    // Groups are named by position, Group0, Group1 and so on, so a rebuilt group gets the same
    // path as before and the focus can find it.
    AddRow(*hpLevelGrpItem, *characterHPContent, fmt::format("Group{}", index++)).Populate(group);
  }
}

void StoreMenu::SetupArmorItems() {
  const FocusKeeper focus;
  RemoveRows<ArmorItem>(*characterArmorContent);
  Ref<ArmorItem> affordable;
  for (const ArmorLevel& level : HealthManager::instance->armorDatabase->ArmorLevels) {
    ArmorItem& row = AddRow(*armorItem, *characterArmorContent, level.name);
    // Later rows overwrite earlier ones, so the last row for which SetArmorItem returns true is
    // the one offered.
    if (row.SetArmorItem(level)) affordable = row;
  }
  // The order of the conditions matters: the flag is cleared only when there is a row to offer and
  // the menu is active in the scene. Otherwise it stays set for a later call. Clearing it in the
  // same step keeps the next rebuild from asking again.
  if (affordable && Object().IsActiveInScene() && std::exchange(RestartMenu::CanPurchaseNextArmor, false)) {
    affordable->ShowGotItPop();
  }
}

void StoreMenu::SetupWeaponItems() {
  const FocusKeeper focus;
  RemoveRows<WeaponItem>(*weaponStatusWindow);
  for (const Weapon& weapon : HealthManager::instance->weaponDatabase->Weapons) {
    AddRow(*weaponItem, *weaponStatusWindow, weapon.name).SetDetails(weapon);
  }
}

void StoreMenu::RefreshItemStatus() { availableFunds->SetNumber(GameManager::TotalCredits()); }

void StoreMenu::RefreshAfterPurchase() {
  SetupHPItems();
  SetupArmorItems();
  SetupWeaponItems();
  RefreshItemStatus();
}

void StoreMenu::ShowGotArmorPop(Ref<ArmorItem> item, const ArmorLevel& level) {
  // CloseGotArmorPop buys through this row.
  purchasedArmorItem = item;
  ImageGotArmor->SetPicture(level.imageLogo);
  textGotArmorname->SetText(level.name);
  textGotArmorCost->SetNumber(level.cost);
  ShowPopup(*gotArmorPop);
}

void StoreMenu::CloseGotArmorPop() {
  // DismissPopup is evaluated first, so it is called even when no row is remembered. The purchase
  // needs its true result as well as a row, while the ad is requested in either case.
  if (DismissPopup(*gotArmorPop) && purchasedArmorItem) purchasedArmorItem->PurchaseArmor();
  VAD::instance->ShowInterstitialAd("Purchased_Hover");
}

void StoreMenu::CancelGotArmorPop() { DismissPopup(*gotArmorPop); }

void StoreMenu::OnCreated() {
  // This override replaces the base's OnCreated, which therefore has to be called by name.
  MenuScreen::OnCreated();
  instance = this;
}

void StoreMenu::ShowSection(Ref<SceneObject> section) {
  for (const Ref<SceneObject>& window : {storeHPStatsWindow, storeArmorStatsWindow, weaponStatusWindow}) {
    // One pass shows the chosen window and hides the other two, so two sections are not left open
    // together.
    window->SetActive(window == section);
  }
  Start(ScrollToNextPurchase());
}

Routine StoreMenu::ScrollToNextPurchase() {
  // The rows have no places until they have been laid out.
  co_await NextFrame();
  const HealthManager& data = *HealthManager::instance;
  const std::vector<Ref<HPItem>> levels = Object().GetAllInChildren<HPItem>();
  const std::vector<Ref<ArmorItem>> hovers = Object().GetAllInChildren<ArmorItem>();
  // Hit-point ranks start at 1 and row indexes at 0, so the owned rank is already the index of the
  // next level: rank 3 owned gives index 3, the row of rank 4. When the last level is owned,
  // ScrollTo settles on the last row.
  ScrollTo(levels, data.hPDatabase->activeHPLevel.rank);
  ScrollTo(hovers, data.armorDatabase->latestArmorLevel.rank + 1);
}

}  // namespace dravik
