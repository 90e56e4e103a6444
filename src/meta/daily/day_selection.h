#pragma once

#include "core/prelude.h"

namespace dravik {

/// A row of day buttons that unlocks those up to the current day, or all of them for testing.
class DayButtonRow : public Component {
 public:
  static void Describe(Type<DayButtonRow>& type);

 private:
  void OnStarted() override;

  std::vector<Ref<Button>> dayButtons;
  bool testMode = false;
};

/// Day buttons that lead on to the home screen.
class DayButtons final : public DayButtonRow {
 public:
  static void Describe(Type<DayButtons>& type);

  void TransitionToHome();
};

/// Day buttons that remember which one was pressed.
class DaySelector final : public DayButtonRow {
 public:
  static void Describe(Type<DaySelector>& type);

  static void ButtonSelectedDay(int index) { selectedDay = index; }

 private:
  static inline int selectedDay = 0;
};

}  // namespace dravik
