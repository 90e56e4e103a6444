/*
 * Links the game manager to services outside the game: the refusal of a login, the link to more
 * games, the scores and achievements, and the rating prompt. ReportToGamesService works everything
 * out anew from stored counters and totals and keeps no note of what it has sent, so an
 * achievement once earned is reported again at each call.
 */
#include <climits>

#include "core/game_manager.h"
#include "core/helpers/persistent.h"
#include "device/settings.h"
#include "device/web.h"
#include "engine/scene/type.h"
#include "engine/storage/prefs.h"
#include "engine/ui/label.h"
#include "meta/home/counted_hovers.h"
#include "meta/home/rating.h"
#include "meta/menus/menu_system.h"
#include "services/games/gp_android.h"

namespace dravik {
namespace {

constexpr float kRateUsDelay = 0.6f;
constexpr int kDistanceGoal = 10'000, kCoinsGoal = 100'000, kCountGoal = 20;

bool WasUsed(std::string_view counter) { return Prefs::GetInt(counter) > 0; }

/// Each copy of a model is counted under its own name.
bool WasRidden(std::string_view model) { return WasUsed(fmt::format("{}(Clone)", model)); }

bool ReachedGoal(std::string_view counter) { return Prefs::GetInt(counter) >= kCountGoal; }

}  // namespace

void GameManager::DescribeServices(Type<GameManager>& type) {
  type.Field("textMergeTime", &GameManager::textMergeTime)
      .Method("DontLoginGPG", &GameManager::DontLoginGPG)
      .Method("HideGPGLoginWindow", &GameManager::HideGPGLoginWindow)
      .Method("ButtonMoreGames", &GameManager::ButtonMoreGames);
}

void GameManager::DontLoginGPG() { Prefs::SetBool(GPAndroid::kApprovedLoginKey, false); }

void GameManager::ButtonMoreGames() { device::OpenLink(device::Settings::Current().moreGamesAddress); }

void GameManager::ReportToGamesService() {
  const GPAndroid& games = *GPAndroid::instance;
  // A fraction counts as a whole unit, so 9,999.1 is reported as 10,000 and also reaches the
  // distance goal below. The cap comes before the cast, because converting a double beyond the
  // range of int is undefined.
  const auto record = static_cast<int>(std::fmin(std::ceil(static_cast<double>(RecordDistance())), INT_MAX));
  GPAndroid::ReportScore(games.distanceLeaderboard, record);
  GPAndroid::ReportScore(games.coinsLeaderboard, TotalCredits());

  // In the order of the achievements' ids.
  const bool earned[] = {
      record >= kDistanceGoal,         WasUsed("headStartCount") && WasUsed("pumyCount") && WasUsed("helmetCount"),
      ReachedGoal("helmetCount"),      ReachedGoal("PlayerReviveCount"),
      ReachedGoal("RobotCollected"),   std::ranges::all_of(kCountedHovers, WasRidden),
      LifetimeCredits() >= kCoinsGoal, ReachedGoal("DeadSkarnCount"),
  };
  // Conditions and ids are matched by index alone, eight of each, so a change to one list needs
  // the same change in the other.
  for (std::size_t i = 0; i < std::size(earned); ++i) {
    if (earned[i]) GPAndroid::UnlockAchievement(games.achievements[i]);
  }
}

Routine GameManager::DelayRateUs() {
  co_await Seconds(kRateUsDelay);
  // Read after the pause, so changes made during it count. One death is too few; two are enough.
  if (Persistent::deathCountForRateUs <= 1 || !Persistent::willShowRateUs) co_return;
  // With no screen on view a run has started meanwhile, and the prompt waits for the next return.
  if (!MayAskForRating() || !menuSystem->CurrentScreen()) co_return;
  // Cleared only when the prompt is about to show. The exits above leave both values alone, so
  // that a later call can still ask.
  Persistent::deathCountForRateUs = 0;
  Persistent::willShowRateUs = false;
  UIShowRateUsPop();
}

}  // namespace dravik
