/*
 * Keeps two saved counters in step, the total of days and the position in the week, and opens the
 * button of the current day. SetupBonus advances both when the date has changed, then has
 * ManageButtons redraw the row. It runs a frame after the screen is enabled, and again after a
 * claim.
 */
#include "meta/daily/daily_bonus.h"

#include "core/gstrings.h"
#include "engine/scene/type.h"
#include "engine/storage/prefs.h"
#include "meta/daily/daily_day_button_item.h"
#include "meta/daily/date_time_manager.h"

namespace dravik {
namespace {

constexpr std::string_view kDayIndexKey = "VehicleDailyIndex";
// Keeps the sums with day counts far from the largest int, whatever the preference file says.
constexpr int kMostDays = 1'000'000;

// Keyed by the total count and not by the weekday, so a gift taken on day 1 does not block day 8.
std::string CollectedKey(int dayCount) { return fmt::format("GiftCollectedForDay_{}", dayCount); }

}  // namespace

void DailyBonus::Describe(Type<DailyBonus>& type) {
  type.Field("carButtons", &DailyBonus::carButtons);
  type.Property("totalDayCount", &DailyBonus::TotaldayCount, &DailyBonus::SetTotaldayCount);
  type.Property("TotaldayCount", &DailyBonus::TotaldayCount);
  type.Method("SetupBonus", &DailyBonus::SetupBonus).Method("ManageButtons", &DailyBonus::ManageButtons);
}

int DailyBonus::TotaldayCount() { return std::clamp(Prefs::GetInt(GStrings::TotalDayCount, 1), 1, kMostDays); }

int DailyBonus::DayIndex() { return std::clamp(Prefs::GetInt(kDayIndexKey), 0, kDaysInWeek - 1); }

bool DailyBonus::IsCollected(int dayCount) { return Prefs::GetBool(CollectedKey(dayCount)); }

void DailyBonus::MarkCollected(int dayCount) { Prefs::SetBool(CollectedKey(dayCount), true); }

void DailyBonus::SetupBonus() {
  // One call adds a single day, however long the gap. Day 7 at index 6 becomes day 8 at index 0;
  // the buttons work out their own days from this pair, so both have to move together.
  if (!DateTimeManager::IsSameDay()) {
    SetTotaldayCount(TotaldayCount() + 1);
    Prefs::SetInt(kDayIndexKey, (DayIndex() + 1) % kDaysInWeek);
    DateTimeManager::SetLastDate();
  }
  // The day is counted even when no screen exists to show it.
  if (instance) instance->ManageButtons(DayIndex());
}

void DailyBonus::ManageButtons(int index) {
  const bool collected = IsCollected(TotaldayCount());
  for (int i = 0; i < std::ssize(carButtons); ++i) {
    carButtons[i]->SetOpen(!collected && i == index);
    carButtons[i]->SetupButton(TotaldayCount());
  }
}

Routine DailyBonus::SetupNextFrame() {
  co_await NextFrame();
  SetupBonus();
}

void DailyBonus::SetTotaldayCount(int count) { Prefs::SetInt(GStrings::TotalDayCount, count); }

}  // namespace dravik
