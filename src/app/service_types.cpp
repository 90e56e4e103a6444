/*
 * Registers the components that deal with the phone and with online services, such as ads,
 * permissions, leaderboards and notifications, plus two that serve startup.
 */
#include "app/component_types.h"
#include "core/startup/level_autoload.h"
#include "core/startup/theme_merges.h"
#include "device/screens/ad_screen.h"
#include "device/screens/games_screens.h"
#include "device/screens/permission_dialog.h"
#include "engine/scene/type.h"
#include "services/ad_button_visibility.h"
#include "services/admob_object.h"
#include "services/games/gp_android.h"
#include "services/games/leaderboard_view.h"
#include "services/local_notification_handler.h"
#include "services/promotion/ads_image.h"
#include "services/promotion/more_games.h"
#include "services/small_services.h"
#include "services/vad.h"
#include "services/vsdk.h"

namespace dravik {

void RegisterServiceTypes() {
  // These screens live in the device namespace, outside dravik. Their types are registered before
  // Game::Start makes the Device itself.
  Types::Register<device::AdScreen, device::PermissionDialog, device::LeaderboardsScreen, device::AchievementsScreen>();
  // LevelAutoload and ThemeMerges come from core/startup, but RegisterCoreTypes does not list
  // them.
  Types::Register<LevelAutoload, ThemeMerges, VSDK, AdmobObject, Permissions>();
  Types::Register<VAD, AdButtonVisibility, AdsImage, MoreGamesChecker, MoreGamesMover, ChartBoostControl, UAd>();
  Types::Register<GPAndroid, LeaderBoardRow, GameCenterControl, GameCenterLogin, LeaderboardItem>();
  Types::Register<LocalNotificationHandler>();
}

}  // namespace dravik
