#pragma once

#include "engine/time/calendar.h"

namespace dravik {

/// The dates by which the daily bonus counts its days.
class DateTimeManager {
 public:
  /// Today, without the time.
  static engine::DateTime GetCurrentDate();
  /// The date saved last; today when there is none, or it cannot be read.
  static engine::DateTime GetLastDate();
  static void SetLastDate();
  static bool IsSameDay() { return GetLastDate() == GetCurrentDate(); }
  /// The last day that the day-selection screens unlock.
  static int GetDayIndex();
};

}  // namespace dravik
