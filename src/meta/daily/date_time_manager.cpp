/*
 * Saves and reads the date of the last daily visit as short text, without a time of day. Text that
 * is missing or cannot be read counts as today in GetLastDate, and makes KeepFirstDate write a new
 * date.
 */
#include "meta/daily/date_time_manager.h"

#include <fmt/format.h>

#include "engine/base/text.h"
#include "engine/storage/prefs.h"

namespace dravik {
namespace {

using namespace engine;

constexpr std::string_view kLastDateKey = "BlahBlahBlackSheep";
constexpr std::string_view kStoredDayKey = "HaveYouAnyWool";
constexpr int kDayIndex = 0;

/// Reads "MM/dd/yyyy", with or without the leading zeros.
std::optional<DateTime> ParseShortDate(std::string_view text) {
  const std::vector<std::string_view> parts = Split(text, '/');
  if (parts.size() != 3) return std::nullopt;
  // Reorders and pads the parts for DateTime::Parse: 3/7/2024 becomes 2024-03-07 00:00:00.
  return DateTime::Parse(fmt::format("{}-{:0>2}-{:0>2} 00:00:00", parts[2], parts[0], parts[1]));
}

}  // namespace

DateTime DateTimeManager::GetCurrentDate() {
  const DateTime now = Calendar::Now();
  // Leaves out the time, so two readings on the same day are equal.
  return {now.year, now.month, now.day};
}

DateTime DateTimeManager::GetLastDate() {
  return ParseShortDate(Prefs::GetString(kLastDateKey)).value_or(GetCurrentDate());
}

void DateTimeManager::SetLastDate() {
  const DateTime today = GetCurrentDate();
  Prefs::SetString(kLastDateKey, fmt::format("{:02}/{:02}/{:04}", today.month, today.day, today.year));
  Prefs::SetInt(kStoredDayKey, kDayIndex);
}

void DateTimeManager::KeepFirstDate() {
  // A readable date is left alone; overwriting it would hide that days have passed since.
  if (!ParseShortDate(Prefs::GetString(kLastDateKey))) SetLastDate();
}

int DateTimeManager::GetDayIndex() { return kDayIndex; }

}  // namespace dravik
