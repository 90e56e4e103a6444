/*
 * Draws one button of the daily row and pays out its gift. DailyBonus calls SetOpen and then
 * SetupButton, which works out the button's day, label and gift from the total count. A claim uses
 * the amount computed there, and ends by having DailyBonus redraw the row.
 */
#include "meta/daily/daily_day_button_item.h"

#include "core/game_manager.h"
#include "engine/scene/type.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "meta/daily/daily_bonus.h"
#include "meta/daily/date_time_manager.h"
#include "meta/daily/got_it_window_control.h"
#include "meta/effects/ui_group_control.h"

namespace dravik {
namespace {

constexpr int kWeek = DailyBonus::kDaysInWeek;

}  // namespace

void DailyDayButtonItem::Describe(Type<DailyDayButtonItem>& type) {
  using Self = DailyDayButtonItem;
  type.Field("buttonIndex", &Self::buttonIndex).Field("initialGiftAmount", &Self::initialGiftAmount);
  type.Field("giftMultiplier", &Self::giftMultiplier).Field("textDay", &Self::textDay);
  type.Field("textQuantity", &Self::textQuantity).Field("gotItWindowControl", &Self::gotItWindowControl);
  type.Field("daySevenSkate", &Self::daySevenSkate).Field("dayFourteenCoin", &Self::dayFourteenCoin);
  type.Field("openMark", &Self::openMark).Field("collectedMark", &Self::collectedMark);
  type.State("giftAmount", &Self::giftAmount).State("currentDay", &Self::currentDay);
  type.Method("SetupButton", &Self::SetupButton).Method("ClaimDailyBonus", &Self::ClaimDailyBonus);
}

void DailyDayButtonItem::SetOpen(bool open) {
  Get<Button>()->SetInteractable(open);
  openMark->SetActive(open);
  UIGroupControl& colors = *Object().GetInChildren<UIGroupControl>();
  if (open) {
    colors.MakeActive();
  } else {
    colors.MakeInactive();
  }
}

void DailyDayButtonItem::SetupButton(int totalDayCount) {
  currentDay = totalDayCount;
  // Shifts the current day by the button's distance from today's: on day 10, at index 2, button 0
  // stands for day 8 and button 6 for day 14.
  const int ownDay = currentDay + buttonIndex - DailyBonus::DayIndex();
  // Integer division finds the start of the week: day 10 gives 9 / 7 * 7 = 7, so button 0 reads
  // Day 8.
  textDay->SetText(fmt::format("Day {}", (currentDay - 1) / kWeek * kWeek + buttonIndex + 1));
  collectedMark->SetActive(DailyBonus::IsCollected(ownDay));

  // The last button looks ahead, and shows what it will give when its own day has come.
  const bool isLast = buttonIndex == kWeek - 1;
  const bool givesHover = isLast && ownDay <= DailyBonus::kLastHoverDay;
  // A hover has no quantity, so the amount is 0. The other six buttons use today's count and not
  // their own day's.
  giftAmount = givesHover ? 0 : AmountOn(isLast ? ownDay : currentDay);
  textQuantity->SetText(givesHover ? "" : fmt::format("X{}", giftAmount));
  if (!isLast) return;
  daySevenSkate->SetActive(givesHover);
  dayFourteenCoin->SetActive(!givesHover);
}

void DailyDayButtonItem::ClaimDailyBonus() {
  // The saved mark also refuses a second claim on the same day, whatever state the button is in.
  if (!Get<Button>()->Interactable() || DailyBonus::IsCollected(currentDay)) return;
  gotItWindowControl->WindowCome(buttonIndex, giftAmount);
  // Marked and dated before SetupBonus, so that the redraw finds the gift collected and closes the
  // button, and does not count another day.
  DailyBonus::MarkCollected(currentDay);
  GameManager::TDLog_DailyBonus(textDay->Text());
  DateTimeManager::SetLastDate();
  DailyBonus::SetupBonus();
}

int DailyDayButtonItem::AmountOn(int dayCount) const {
  // Whole weeks are counted before multiplying, and the weekly step is cut to an integer: with an
  // initial 100 and a multiplier of 0.5, day 6 gives 100, day 7 gives 150 and day 14 gives 200.
  return initialGiftAmount +
         dayCount / kWeek * static_cast<int>(giftMultiplier * static_cast<float>(initialGiftAmount));
}

}  // namespace dravik
