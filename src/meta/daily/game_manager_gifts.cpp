/*
 * Hands out the daily gifts and the one for finishing the tutorial, and switches the menus around
 * them. GiftDailyBonus chooses a weapon, coins or a hover by the day's index and returns the text
 * to show. The gift methods save that index under one key, which GiftDailyBonus reads to turn down
 * a repeat. The tutorial's gift has a saved flag of its own.
 */
#include "core/game_manager.h"
#include "core/gstrings.h"
#include "engine/animation/animator.h"
#include "engine/scene/type.h"
#include "engine/storage/prefs.h"
#include "meta/daily/daily_bonus.h"
#include "meta/daily/day_selection.h"
#include "meta/menus/menu_system.h"
#include "meta/popups/popup.h"
#include "meta/store/health_manager.h"
#include "meta/store/store_menu.h"

namespace dravik {
namespace {

constexpr std::string_view kLastGiftKey = "lastGiftedDayIndex";
constexpr int kTutorialGift = 200;
constexpr float kTutorialPopLeaving = 0.2f;

// Gives a position in the weapon list. With seven days, GiftDailyBonus sends days 0, 2 and 4 here,
// which yield weapons 0, 1 and 2.
size_t WeaponOfDay(int dayIndex) {
  if (dayIndex == 2) return 1;
  return dayIndex == 4 ? 2 : 0;
}

}  // namespace

void GameManager::DescribeGifts(Type<GameManager>& type) {
  type.Field("tutorialCompletePop", &GameManager::tutorialCompletePop);
  type.Field("freeGiftsButton", &GameManager::freeGiftsButton);
  type.Method("ShowDailyBonusMenu", &GameManager::ShowDailyBonusMenu);
  type.Method("HideDailyBonusMenu", &GameManager::HideDailyBonusMenu).Method("SetDay", &GameManager::SetDay);
  type.Method("ShowTutorialCompleteWinodw", &GameManager::ShowTutorialCompleteWinodw);
  type.Method("GiftForTutorialComplete", &GameManager::GiftForTutorialComplete);
  type.Method("ManageFreeGiftButtonVisibility", &GameManager::ManageFreeGiftButtonVisibility);
}

std::string GameManager::GiftDailyBonus(int dayIndex, int amount) {
  // The index alone may be left over from the boost-mode reward or from last week.
  if (dayIndex == Prefs::GetInt(kLastGiftKey, -1) && DailyBonus::IsCollected(DailyBonus::TotaldayCount())) return "";
  if (dayIndex < 0 || dayIndex >= DailyBonus::kDaysInWeek) return "Invalid Day";
  // This test must precede the one for even days: in a week of seven the last day is 6, which
  // would otherwise give a weapon.
  if (dayIndex == DailyBonus::kDaysInWeek - 1) return GiftHover(dayIndex, amount);
  return dayIndex % 2 == 0 ? GiftWeapon(dayIndex, amount) : GiftCoin(dayIndex, amount);
}

std::string GameManager::GiftWeapon(int index, int amount) {
  Prefs::SetInt(kLastGiftKey, index);
  WeaponDatabase& weapons = *HealthManager::instance->weaponDatabase;
  const std::string name = weapons.Weapons[WeaponOfDay(index)].name;
  weapons.AddCharges(name, amount);
  StoreMenu::instance->SetupWeaponItems();
  return fmt::format("got <color=#FFE300FF> {}</color> {}", amount, name);
}

// Also pays for the last day of the week when GiftHover gives no hover, so the index may be even
// here.
std::string GameManager::GiftCoin(int index, int amount) {
  ChangeTotalCredits(amount);
  Prefs::SetInt(kLastGiftKey, index);
  return fmt::format("got <color=#FFE300FF> {}</color> Coins", amount);
}

std::string GameManager::GiftHover(int index, int amount) {
  // GiftCoin saves the index itself, so this early return still leaves the day marked as the last
  // one gifted.
  if (DailyBonus::TotaldayCount() > DailyBonus::kLastHoverDay) return GiftCoin(index, amount);
  Prefs::SetInt(kLastGiftKey, index);
  ArmorDatabase& hovers = *HealthManager::instance->armorDatabase;
  hovers.Grant(hovers.Best().rank);
  return fmt::format("got <color=#FFE300FF> {}</color>", hovers.Best().name);
}

void GameManager::ShowDailyBonusMenu() { menuSystem->ShowScreen(dailyBonusMenu, 0); }

void GameManager::HideDailyBonusMenu() { OnEnterStateMenus(); }

void GameManager::ShowTutorialCompleteWinodw() {
  if (!tutorialCompletePop || tutorialCompletePop->IsActive() || Prefs::GetBool(GStrings::TutGifted)) return;
  ShowPopup(*tutorialCompletePop->Get<Animator>());
}

void GameManager::GiftForTutorialComplete() {
  // Coins are paid only if DismissPopup returns true, so a refused dismissal changes neither the
  // credits nor the flag.
  if (!tutorialCompletePop || !DismissPopup(*tutorialCompletePop->Get<Animator>())) return;
  ChangeTotalCredits(kTutorialGift);
  tutorialCompletePop->Destroy(kTutorialPopLeaving);
  // ShowTutorialCompleteWinodw tests this flag, so from here on the popup is not offered again,
  // even after a restart.
  Prefs::SetBool(GStrings::TutGifted, true);
}

// Works one way: it hides the button in the menu state and leaves it as it is in any other.
void GameManager::ManageFreeGiftButtonVisibility() {
  if (freeGiftsButton && gameState == GAMESTATE::Menu) freeGiftsButton->SetActive(false);
}

void GameManager::SetDay(int index) {
  DaySelector::ButtonSelectedDay(index);
  // The state changes last, so a listener that runs during the raise does not yet see the change
  // to Menu made below.
  OnGameMenus.Raise();
  CelebrateNewRecordDelete();
  gameState = GAMESTATE::Menu;
}

}  // namespace dravik
