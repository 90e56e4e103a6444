/*
 * Offers the run's coins twice over on top of what was banked, a limited number of times a day.
 * OfferTripleCoins renews the day's count and decides on the button, ShowDoubleCreditsWindow
 * announces the bonus, and ButtonCloseDoubleWindow pays it. The count and the date of the last
 * payment are kept in the preferences.
 */
#include "core/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/storage/prefs.h"
#include "engine/ui/label.h"
#include "meta/popups/popup.h"
#include "meta/results/restart_menu.h"
#include "services/sdk/vostrel_sdk.h"

namespace dravik {
namespace {

constexpr const char* kCountKey = "TrippleCollectCount";
constexpr const char* kDateKey = "LastTrippleDate";
constexpr int kOffersPerDay = 2;
constexpr float kCountSeconds = 3;
constexpr float kBurstSeconds = 2.07f;

bool HasOfferLeft() { return Prefs::GetInt(kCountKey) < kOffersPerDay; }

/// With the run's coins that the results have banked, this makes three times them.
int TripleBonus() { return SaturatingAdd(GameManager::CreditsThisRace(), GameManager::CreditsThisRace()); }

}  // namespace

bool RestartMenu::IsSameTrippleDate() {
  const std::string today = VOSTRELSDK::Util::getCurrentDate();
  // An empty date counts as the same day, so a date that can't be had does not renew the offers.
  return today.empty() || today == Prefs::GetString(kDateKey);
}

void RestartMenu::OfferTripleCoins() {
  if (!IsSameTrippleDate()) {
    Prefs::SetInt(kCountKey, 0);
    Prefs::SetString(kDateKey, "");
  }
  doubleCoinButton->SetActive(IsVideoReady() && HasOfferLeft());
}

void RestartMenu::ShowDoubleCreditsWindow() {
  if (!HasOfferLeft()) return;
  textDoubleCoinAmount->SetText(fmt::format(
      "Congratulations, you have earned\n <color=#FFF100><size=160%>{0}</size> </color>amount", TripleBonus()));
  ShowPopup(*doubleCoinPopup);
}

void RestartMenu::ButtonCloseDoubleWindow() {
  // Only the call that really dismisses the popup pays, so a repeated press adds nothing.
  if (!DismissPopup(*doubleCoinPopup)) return;
  // The animation notes the wallet before the bonus is added. With 300 coins, a wallet of 5000 and
  // a bonus of 600, the labels run to 900 and 5600; after AddCredits the wallet's label would
  // count the bonus twice.
  AnimateDoubleCredits();
  GameManager::AddCredits(TripleBonus());
  Prefs::SetString(kDateKey, VOSTRELSDK::Util::getCurrentDate());
  Prefs::AddInt(kCountKey);
  if (!HasOfferLeft()) doubleCoinButton->SetActive(false);
  AnimateBurstCoins();
}

void RestartMenu::AnimateDoubleCredits() {
  const auto show = [this, coins = GameManager::CreditsThisRace(), wallet = GameManager::TotalCredits(),
                     bonus = TripleBonus()](float done) {
    // A double holds each int exactly, which a float does not, so a large bonus ends on its true
    // value.
    const int added = SaturatingInt(static_cast<double>(bonus) * done);
    creditsThisRaceText->SetNumber(SaturatingAdd(coins, added));
    creditScoreText->SetNumber(SaturatingAdd(wallet, added));
  };
  StopCountingWallet();
  tripleCount = Tweens::Value(*this, 0.f, 1.f, kCountSeconds, show);
}

void RestartMenu::AnimateBurstCoins() {
  animCoinsBurst->Object().SetActive(true);
  animCoinsBurst->SetTrigger("BURST");
  Tweens::Wait(*this, kBurstSeconds).OnComplete([this] { animCoinsBurst->Object().SetActive(false); });
}

}  // namespace dravik
