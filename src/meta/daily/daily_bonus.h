#pragma once

#include "core/prelude.h"

namespace dravik {

class DailyDayButtonItem;

/// Counts the days on which the daily-bonus screen is seen, and opens the current day's button.
class DailyBonus final : public Component {
 public:
  static constexpr int kDaysInWeek = 7;
  /// Up to this day the seventh gift is the top hover; after it, coins.
  static constexpr int kLastHoverDay = 13;

  static inline Ref<DailyBonus> instance;

  static void Describe(Type<DailyBonus>& type);

  /// The days counted so far; the first is 1.
  static int TotaldayCount();
  /// The current day's button, 0 to 6.
  static int DayIndex();
  static bool IsCollected(int dayCount);
  static void MarkCollected(int dayCount);

  static void SetupBonus();
  void ManageButtons(int index);

 private:
  void OnCreated() override { instance = this; }
  void OnEnabled() override { Start(SetupNextFrame()); }
  Routine SetupNextFrame();
  static void SetTotaldayCount(int count);

  std::vector<Ref<DailyDayButtonItem>> carButtons;
};

}  // namespace dravik
