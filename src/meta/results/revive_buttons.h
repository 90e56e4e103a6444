#pragma once

#include "core/prelude.h"

namespace dravik {

/// Of each kind, in one run.
inline constexpr int kMostRevives = 2;

/// The price of the coin revive, on its button. It doubles with each use.
class ReviveCoinCost final : public Component {
 public:
  static constexpr int kFirstAmount = 1000;
  static inline Ref<ReviveCoinCost> instance;

  static void Describe(Type<ReviveCoinCost>& type);
  static int Amount() { return instance ? instance->amount : kFirstAmount; }
  /// With the wallet and the run's coins together.
  static bool IsAffordable();
  /// Affordable, and not used up for this run.
  static bool IsOnOffer();

  void ResetAmount() { SetAmount(kFirstAmount); }
  void IncreaseAmount();
  void IncreaseAmountForAdClick() { IncreaseAmount(); }

 private:
  void OnCreated() override { instance = this; }
  void OnEnabled() override;
  Routine ShowAvailability();
  void SetAmount(int value);

  Ref<Label> valueText;
  int amount = kFirstAmount;
};

/// Lets the video revive's button be pressed while there is an ad to show for it.
class ReviveButtonStatus final : public Component {
 private:
  void OnEnabled() override { Start(ShowAvailability()); }
  Routine ShowAvailability();
};

}  // namespace dravik
