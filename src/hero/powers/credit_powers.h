#pragma once

#include "hero/powers/powerup.h"

namespace dravik {

/// A pick-up full of coins.
class BagOfCredits final : public Powerup {
 public:
  static void Describe(Type<BagOfCredits>& type);

  void ApplyPowerup() override;

 private:
  int bonusAmount = 100;
};

/// What a coin on the road is worth.
class BonusCredits final : public Powerup {
 public:
  static void Describe(Type<BonusCredits>& type);

  void ApplyPowerup() override;

 private:
  int bonusAmount = 500;
};

}  // namespace dravik
