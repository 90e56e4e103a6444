#pragma once

#include "core/prelude.h"

namespace dravik {

class GotItWindowControl;

/// One of the daily bonus's seven buttons. Its gift grows from week to week.
class DailyDayButtonItem final : public Component {
 public:
  static void Describe(Type<DailyDayButtonItem>& type);

  /// Only an open button can be pressed.
  void SetOpen(bool open);
  void SetupButton(int totalDayCount);
  void ClaimDailyBonus();

 private:
  int AmountOn(int dayCount) const;

  int buttonIndex = 0;
  int initialGiftAmount = 0;
  float giftMultiplier = 0;
  Ref<Label> textDay;
  Ref<Label> textQuantity;
  Ref<GotItWindowControl> gotItWindowControl;
  Ref<SceneObject> daySevenSkate;
  Ref<SceneObject> dayFourteenCoin;
  Ref<SceneObject> openMark;
  Ref<SceneObject> collectedMark;
  int giftAmount = 0;
  int currentDay = 0;
};

}  // namespace dravik
