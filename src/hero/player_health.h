#pragma once

#include "core/prelude.h"

namespace dravik {

/// The hero's hit points on the screen.
class PlayerHealth final : public Component {
 public:
  static void Describe(Type<PlayerHealth>& type);

  /// Fills the bar and shows it.
  static void SetMaxHP(float maxHP);
  static void SetCurrentHP(float hp);
  static void ShowHPSlider();
  static void HideHPSlider();
  static void ManageHealthSliderVisibility() { ShowHPSlider(); }

 private:
  void OnCreated() override { instance = this; }

  static inline Ref<PlayerHealth> instance;
  Ref<Slider> hpSlider;
};

}  // namespace dravik
