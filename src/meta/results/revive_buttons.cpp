/*
 * Keeps the coin revive's price and decides whether the two revive buttons can be pressed. Each
 * button checks this anew whenever it is enabled.
 */
#include "meta/results/revive_buttons.h"

#include "core/game_manager.h"
#include "engine/scene/type.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "services/vad.h"

namespace dravik {
namespace {

constexpr int kHighestAmount = 1'000'000;

}  // namespace

void ReviveCoinCost::Describe(Type<ReviveCoinCost>& type) {
  type.Field("valueText", &ReviveCoinCost::valueText)
      .Field("amount", &ReviveCoinCost::amount)
      .Property("Amount", &ReviveCoinCost::Amount)
      .Method("ResetAmount", &ReviveCoinCost::ResetAmount)
      .Method("IncreaseAmount", &ReviveCoinCost::IncreaseAmount)
      .Method("IncreaseAmountForAdClick", &ReviveCoinCost::IncreaseAmountForAdClick);
}

bool ReviveCoinCost::IsAffordable() {
  // The sum saturates, so two large amounts can't overflow into a negative one and make the revive
  // seem too dear.
  return SaturatingAdd(GameManager::TotalCredits(), GameManager::UnbankedCredits()) >= Amount();
}

bool ReviveCoinCost::IsOnOffer() { return IsAffordable() && GameManager::singleRunCoinReviveCount < kMostRevives; }

void ReviveCoinCost::IncreaseAmount() {
  // From 1000 the price doubles up to 512000; the next step would be 1024000 and stops at 1000000.
  SetAmount(std::min(kHighestAmount, SaturatingAdd(amount, amount)));
  GameManager::instance->reviveValue = amount;
}

void ReviveCoinCost::SetAmount(int value) {
  amount = value;
  valueText->SetText(fmt::format("{} coins", amount));
}

void ReviveCoinCost::OnEnabled() {
  SetAmount(amount);
  Start(ShowAvailability());
}

Routine ReviveCoinCost::ShowAvailability() {
  // The answer is worked out two frames after enabling, so changes made in the meantime still
  // count.
  co_await NextFrame();
  co_await NextFrame();
  Get<Button>()->SetInteractable(IsOnOffer());
}

Routine ReviveButtonStatus::ShowAvailability() {
  co_await NextFrame();
  co_await NextFrame();
  const bool hasAd = VAD::instance->IsVideoAvailable() || VAD::instance->IsInterstitialAvaialble();
  // Either kind of ad will do, but after two video revives in a run the button stays off.
  Get<Button>()->SetInteractable(hasAd && VAD::singleRunAdReviveCount < kMostRevives);
}

}  // namespace dravik
