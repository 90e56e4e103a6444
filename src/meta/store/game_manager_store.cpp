/*
 * The store's part of GameManager: opens the store, switches its sections and runs the popup for
 * missing coins. Each section handler pairs a camera position with a store window, so the view and
 * the list change together. The popup is a menu screen with an animator flag of its own, which is
 * set after the screen is shown and cleared before it is left. From there the player goes back to
 * the store or on to the bank.
 */
#include "core/game_manager.h"
#include "core/gstrings.h"
#include "engine/animation/animator.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "hero/camera/cam_follow.h"
#include "hero/player_control.h"
#include "meta/menus/menu_system.h"
#include "meta/popups/info_popup.h"
#include "meta/popups/popup.h"
#include "meta/store/health_manager.h"
#include "meta/store/store_menu.h"

namespace dravik {
namespace {

// Seconds between leaving the popup and opening the bank.
constexpr float kBankDelay = 0.5f;

}  // namespace

void GameManager::DescribeStore(Type<GameManager>& type) {
  type.Field("textTotalCoins", &GameManager::textTotalCoins);
  type.Field("textHpRank", &GameManager::textHpRank).Method("UpdatePlayerStat", &GameManager::UpdatePlayerStat);
  type.Method("OnShowStorePressed", &GameManager::OnShowStorePressed);
  type.Method("StoreCraftSection", &GameManager::StoreCraftSection);
  type.Method("StoreCharacterSection", &GameManager::StoreCharacterSection);
  type.Method("StoreWeaponSection", &GameManager::StoreWeaponSection);
  type.Method("ShowNotEnoughCoinsPop", &GameManager::ShowNotEnoughCoinsPop);
  type.Method("HideNotEnoughCoinsPop", &GameManager::HideNotEnoughCoinsPop);
  type.Method("HideNotEnoughtPopOpenBank", &GameManager::HideNotEnoughtPopOpenBank);
}

void GameManager::OnShowStorePressed() {
  player->Reset();
  infoPopup->Object().SetActive(false);
  menuSystem->ShowScreen(storeMenu, kScreenFade);
  // Raised before gameState is set below, so a listener that runs at once still finds the former
  // state.
  OnGameMenus.Raise();
  CelebrateNewRecordDelete();
  gameState = GAMESTATE::Menu;
  CamFollow::instance->CamToShopPointCraft();
}

void GameManager::StoreCraftSection(Ref<Toggle> toggle) {
  // A call from a toggle that is off is ignored; otherwise the section being left could pull the
  // camera and window back to itself.
  if (!toggle->IsOn()) return;
  CamFollow::instance->CamToShopPointCraft();
  StoreMenu::instance->ShowArmorWindow();
  TDLog_Homescreen("Select_Hover");
}

void GameManager::StoreCharacterSection(Ref<Toggle> toggle) {
  if (!toggle->IsOn()) return;
  CamFollow::instance->CamToShopPointCharacter();
  StoreMenu::instance->ShowHpWindow();
}

void GameManager::StoreWeaponSection(Ref<Toggle> toggle) {
  if (!toggle->IsOn()) return;
  CamFollow::instance->CamToShopPointWeapon();
  StoreMenu::instance->ShowWeaponsWindow();
  TDLog_Homescreen("Select_Weapon");
}

void GameManager::ShowNotEnoughCoinsPop() {
  menuSystem->ShowScreen(InsufficientCoinMenu, MenuSystem::kQuickFade);
  // Run as a routine because the popup may not be active yet when ShowScreen returns, and its flag
  // is set once it is.
  Start(BringInNotEnoughCoinsPop());
}

Routine GameManager::BringInNotEnoughCoinsPop() {
  const Ref<Animator> popup = InsufficientCoinMenu->Get<Animator>();
  co_await WaitUntilActive(popup);
  popup->SetBool(GStrings::COME, true);
}

void GameManager::HideNotEnoughCoinsPop() {
  InsufficientCoinMenu->Get<Animator>()->SetBool(GStrings::COME, false);
  // Names the store as the target, whereas the way to the bank goes back one screen.
  menuSystem->ShowScreen(storeMenu, kScreenFade);
}

void GameManager::HideNotEnoughtPopOpenBank() {
  InsufficientCoinMenu->Get<Animator>()->SetBool(GStrings::COME, false);
  menuSystem->GoBack(MenuSystem::kQuickFade);
  Tweens::Wait(*this, kBankDelay).OnComplete([this] {
    // The store is back before the bank comes, and a run may have been started from it.
    if (menuSystem->CurrentScreen()) UIOpenBank();
  });
}

void GameManager::SaveWeapon(const Weapon& weapon) { HealthManager::instance->weaponDatabase->SaveWeapons(weapon); }

// The label does not follow the rank by itself, so this has to be called again after the active
// level changes.
void GameManager::UpdatePlayerStat() { textHpRank->SetNumber(HealthManager::instance->hPDatabase->activeHPLevel.rank); }

}  // namespace dravik
