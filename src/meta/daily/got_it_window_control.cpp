/*
 * Opens the daily gift window and grants the gift in the same call. WindowCome picks the picture
 * and shows the text that GameManager::GiftDailyBonus returns; WindowGo starts the exit and
 * schedules Deactivate for when it is over.
 */
#include "meta/daily/got_it_window_control.h"

#include "core/game_manager.h"
#include "core/gstrings.h"
#include "engine/animation/animator.h"
#include "engine/render/picture.h"
#include "engine/scene/type.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "meta/daily/daily_bonus.h"
#include "meta/popups/popup.h"

namespace dravik {
namespace {

constexpr int kCoinPicture = 1;
constexpr float kLingerSeconds = 5;

}  // namespace

void GotItWindowControl::Describe(Type<GotItWindowControl>& type) {
  type.Field("anim", &GotItWindowControl::anim).Field("socCarImage", &GotItWindowControl::socCarImage);
  type.Field("textPrizeAmount", &GotItWindowControl::textPrizeAmount);
  type.Field("carImages", &GotItWindowControl::carImages).State("index", &GotItWindowControl::index);
  type.Method("WindowGo", &GotItWindowControl::WindowGo).Method("Deactivate", &GotItWindowControl::Deactivate);
}

void GotItWindowControl::CheckContent() const {
  // WindowCome uses the day as a position in this list, so the count must match the week.
  if (carImages.size() != DailyBonus::kDaysInWeek) throw BadContent("carImages needs a picture for each of seven days");
}

void GotItWindowControl::WindowCome(int dayIndex, int amount) {
  index = dayIndex;
  // Mirrors the test in GiftHover that swaps the hover for coins. Change both together, or the
  // picture will not match the gift.
  const bool coinsForHover =
      index == DailyBonus::kDaysInWeek - 1 && DailyBonus::TotaldayCount() > DailyBonus::kLastHoverDay;
  // A Deactivate still pending from WindowGo would switch off the window just reopened.
  CancelScheduled();
  ShowPopup(*anim);
  // An index outside the list throws here, before any gift is granted.
  socCarImage->SetPicture(carImages.at(coinsForHover ? kCoinPicture : index));
  textPrizeAmount->SetText(GameManager::GiftDailyBonus(index, amount));
}

void GotItWindowControl::WindowGo() {
  anim->SetBool(GStrings::COME, false);
  Schedule("Deactivate", kLingerSeconds);
}

}  // namespace dravik
