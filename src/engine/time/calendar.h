#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A local date and time of day, as a wall clock shows it.
struct DateTime {
  static constexpr int kSecondsPerDay = 24 * 60 * 60;

  int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;

  /// Reads "yyyy-MM-dd HH:mm:ss"; nothing for any other text, or for a day or time that does not exist.
  static std::optional<DateTime> Parse(std::string_view text);
  static DateTime FromSeconds(std::int64_t seconds);

  /// Seconds since the start of 1970, for differences and sums.
  std::int64_t Seconds() const;
  /// "yyyy-MM-dd"
  std::string DateText() const;
  /// "HH:mm:ss"
  std::string TimeText() const;

  auto operator<=>(const DateTime&) const = default;
};

/// The one door for the date and time of day. Any thread may read it.
class Calendar {
 public:
  static DateTime Now();

  /// From here on the calendar shows `start`, and moves only by Advance.
  static void Simulate(DateTime start);
  static void Advance(double seconds);
};

}  // namespace engine
