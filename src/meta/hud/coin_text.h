#pragma once

#include "core/prelude.h"

namespace dravik {

/// The run's coin counter.
class CoinText final : public Component {
 public:
  static void Describe(Type<CoinText>& type);

  void UpdateCoinText(int coinValue);

 private:
  void OnEnabled() override;

  Ref<Animator> anim;
  Ref<Label> cointext;
};

}  // namespace dravik
