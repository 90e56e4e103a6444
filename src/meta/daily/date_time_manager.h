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
  /// Saves today only when no readable date is saved. A later day is left to the daily bonus, which counts it when it
  /// saves the date: saving it here, as the game loses the focus or quits, would swallow that day's gift.
  static void KeepFirstDate();
  static bool IsSameDay() { return GetLastDate() == GetCurrentDate(); }
  /// The last day that the day-selection screens unlock.
  static int GetDayIndex();
};

}  // namespace dravik
