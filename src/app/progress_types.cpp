/*
 * Registers the components that show and change the player's progress: the daily bonus, missions
 * and their objectives, the store and the shop with their items, and the readouts of coins,
 * distances and counts.
 */
#include "app/component_types.h"
#include "engine/scene/type.h"
#include "meta/daily/daily_bonus.h"
#include "meta/daily/daily_day_button_item.h"
#include "meta/daily/day_selection.h"
#include "meta/daily/got_it_window_control.h"
#include "meta/home/player_stats_ui.h"
#include "meta/home/select_item.h"
#include "meta/home/store_item.h"
#include "meta/missions/mission_control.h"
#include "meta/missions/mission_item.h"
#include "meta/missions/objective_item.h"
#include "meta/readouts/display_count.h"
#include "meta/readouts/readouts.h"
#include "meta/readouts/vexor_fight_button_status.h"
#include "meta/shop/selectors.h"
#include "meta/shop/shop_item.h"
#include "meta/shop/shop_menu_item.h"
#include "meta/store/armor_item.h"
#include "meta/store/health_manager.h"
#include "meta/store/hp_item.h"
#include "meta/store/store_menu.h"
#include "meta/store/weapon_button.h"
#include "meta/store/weapon_item.h"

namespace dravik {

void RegisterProgressTypes() {
  // GameManager::PrepareScreens switches the store's object on and off at startup, so StoreMenu is
  // needed even in a launch that never opens the store.
  Types::Register<HealthManager, StoreMenu, HPItem, HPLevelGrpItem, ArmorItem, WeaponItem, WeaponButtonIdentifier>();
  Types::Register<MissionControl, Mission, Objective, MissionItem, ObjectiveItem>();
  Types::Register<SelectItem, StoreItem, PlayerStatsUI>();
  // DateTimeManager, which GameManager asks about the daily bonus, has no entry: it is used
  // through static calls.
  Types::Register<DailyBonus, DailyDayButtonItem, GotItWindowControl, DayButtons, DaySelector>();
  Types::Register<DisplayCount, DisplayDifficulty, DisplayMaxDist, DisplayMinDist, DisplayPlayerSpeed,
                  DisplayTotalCoins, DisplayTotalVillains, ShowGorillaCount, ShowSkarnCount, ShowSessionCoinCount,
                  SkarnCount, VexorFightButtonStatus>();
  Types::Register<ShopItem, ShipSkin, CreditMultiplier, ShopMenuItem, ShipSkinMenuItem, BuyButton, SelectItemType,
                  SelectedCraft, SelectedCraftPlayer, SelectedSkate, SelectedSkatePlayer>();
}

}  // namespace dravik
