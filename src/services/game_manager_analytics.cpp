/*
 * Turns moments of the game into analytics events. The logging methods build their own fields as
 * text and pass them to Send, which puts the shared fields in front and hands the whole list to
 * the SDK. Values such as the coins, the counts and the run type are read at the moment of the
 * call, so a caller must log before it resets them.
 */
#include "core/game_manager.h"
#include "core/gstrings.h"
#include "device/device.h"
#include "engine/scene/type.h"
#include "engine/storage/prefs.h"
#include "meta/hud/hud.h"
#include "meta/store/health_manager.h"
#include "services/sdk/vostrel_sdk.h"

namespace dravik {
namespace {

using std::to_string;

void Send(std::string_view event, const TextMap& ownFields) {
  TextMap fields = {
      {"Date", VOSTRELSDK::Util::getCurrentDate()},
      {"app_version", VOSTRELSDK::Util::getAppVersion()},
      {"user_id", VOSTRELSDK::Util::getUserId()},
      {"Session_id", VOSTRELSDK::Util::getSessionID()},
      {"device_id", device::Device::Current().identity.deviceId},
  };
  // Appended at the end, so the shared fields come first. Nothing is merged: an event field with
  // the name of a shared one would stand in the list beside it and not replace it.
  fields.insert(fields.end(), ownFields.begin(), ownFields.end());
  VOSTRELSDK::Analytics::TDLogEvent(event, fields);
}

std::string ActiveHover() { return std::string(Prefs::GetString(GStrings::ActiveDravikName)); }

}  // namespace

void GameManager::DescribeAnalytics(Type<GameManager>& type) {
  type.Method("TDLog_Homescreen", &GameManager::TDLog_Homescreen)
      .Method("TDLog_Start_Run", &GameManager::TDLog_Start_Run)
      .Method("TDLog_End_Run", &GameManager::TDLog_End_Run)
      .Method("TDLog_DailyBonus", &GameManager::TDLog_DailyBonus)
      .Method("TDLog_MissionClaim", &GameManager::TDLog_MissionClaim)
      .Method("TDLog_uploadEventsTD", &GameManager::TDLog_uploadEventsTD)
      .Method("TDLog_Game_Session", &GameManager::TDLog_Game_Session)
      .Method("TDLog_Run_End_Revive", &GameManager::TDLog_Run_End_Revive)
      .Method("TDLog_Ads", &GameManager::TDLog_Ads)
      .Method("TDLog_Run", &GameManager::TDLog_Run)
      .Method("TDLog_Game_Pause", &GameManager::TDLog_Game_Pause);
}

void GameManager::TDLog_Homescreen(const std::string& action) {
  // The balance is read here, so for an action that spends or earns coins it depends on the caller
  // whether the event shows the sum before or after.
  Send("Homescreen", {{"Current_coins", to_string(TotalCredits())}, {"Action", action}});
}

void GameManager::TDLog_Start_Run() {
  // The counts below go by position: 0 is the bomb, 1 the triangle and 2 the hammer. The database
  // must hold at least these three in this order, or the figures would go out under the wrong
  // names.
  const auto& weapons = HealthManager::instance->weaponDatabase->playerWeapons.sWeapons;
  Send("start_run", {{"Hoverboard", ActiveHover()},
                     {"bomb", bombPurchased},
                     {"triangle", trianglePurchased},
                     {"hammer", hammerPurchased},
                     {"bomb_count", to_string(weapons[0].addedCount)},
                     {"triangle_count", to_string(weapons[1].addedCount)},
                     {"hammer_count", to_string(weapons[2].addedCount)},
                     {"control_type", Prefs::GetBool("WillTap") ? "tap" : "tilt"},
                     {"Run_type", runType}});
}

void GameManager::TDLog_End_Run() {
  // These are the HUD's counts of what was used, whereas the counts in start_run come from the
  // weapon database.
  Send("end_run", {{"Hoverboard", ActiveHover()},
                   {"Bomb", to_string(HUD::usedBombCount)},
                   {"Triangle", to_string(HUD::usedTriangleCount)},
                   {"Hammer", to_string(HUD::usedHammerCount)},
                   {"coins_collected", to_string(CreditsThisRace())},
                   {"Run_type", runType}});
}

void GameManager::TDLog_DailyBonus(const std::string& bonusType) { Send("Daily_bonus", {{"Bonus_type", bonusType}}); }

void GameManager::TDLog_Bank(const std::string& transactionType, const std::string& amount) {
  Send("Bank", {{"coins_collected", amount}, {"transaction_type", transactionType}, {"Action", amount}});
}

void GameManager::TDLog_MissionClaim(const std::string& objective) {
  Send("Mission_reward", {{"Objective_claimed", objective}});
}

// Logging and uploading are separate calls: Send does not ask for an upload.
void GameManager::TDLog_uploadEventsTD() { VOSTRELSDK::Analytics::TreasureData::uploadEventsTD(); }

}  // namespace dravik
