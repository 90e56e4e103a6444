/*
 * Supplies the current date and time, from the system's local clock or from a simulated one, and
 * converts DateTime to seconds and text. The conversions treat the fields as UTC, so a day has
 * 86400 seconds and clock changes do not disturb differences. Once Simulate has run, Now reads the
 * simulated seconds, which Advance moves.
 */
#include "engine/time/calendar.h"

#include <fmt/core.h>

#include <atomic>
#include <cmath>
#include <ctime>

#include "engine/base/text.h"

namespace engine {
namespace {

std::atomic<bool> simulated = false;
std::atomic<double> simulatedSeconds = 0;

// The C structure counts years from 1900 and months from 0.
DateTime FromFields(const std::tm& t) {
  return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec};
}

}  // namespace

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  // The fixed length also keeps the positions below inside the text.
  if (text.size() != std::string_view("yyyy-MM-dd HH:mm:ss").size()) return std::nullopt;
  const auto number = [text](std::size_t at, std::size_t digits) {
    // An unreadable part becomes 0 and is caught by the comparison below. So is an impossible
    // date: 2023-02-30 comes back from the seconds as 2023-03-02.
    return ParseInt(text.substr(at, digits)).value_or(0);
  };
  const DateTime read{number(0, 4), number(5, 2), number(8, 2), number(11, 2), number(14, 2), number(17, 2)};
  // Only a well-formed moment that exists is written back as the same text.
  const DateTime real = FromSeconds(read.Seconds());
  if (real.DateText() + ' ' + real.TimeText() != text) return std::nullopt;
  return real;
}

DateTime DateTime::FromSeconds(std::int64_t seconds) {
  const std::time_t moment = seconds;
  std::tm fields{};
  gmtime_r(&moment, &fields);
  return FromFields(fields);
}

std::int64_t DateTime::Seconds() const {
  std::tm fields{
      .tm_sec = second, .tm_min = minute, .tm_hour = hour, .tm_mday = day, .tm_mon = month - 1, .tm_year = year - 1900};
  return timegm(&fields);
}

std::string DateTime::DateText() const { return fmt::format("{:04}-{:02}-{:02}", year, month, day); }

std::string DateTime::TimeText() const { return fmt::format("{:02}:{:02}:{:02}", hour, minute, second); }

DateTime Calendar::Now() {
  // Rounds down before 1970 too, where a plain cast would round towards zero.
  if (simulated) return DateTime::FromSeconds(static_cast<std::int64_t>(std::floor(simulatedSeconds.load())));
  const std::time_t moment = std::time(nullptr);
  std::tm fields{};
  localtime_r(&moment, &fields);
  return FromFields(fields);
}

void Calendar::Simulate(DateTime start) {
  // The seconds are set before the flag, so a thread that sees the flag also finds the start time.
  simulatedSeconds = static_cast<double>(start.Seconds());
  simulated = true;
}

void Calendar::Advance(double seconds) { simulatedSeconds += seconds; }

}  // namespace engine
