/*
 * Static calls forward the hero's hit points to the slider of the PlayerHealth created last, and
 * do nothing while there is none.
 */
#include "hero/player_health.h"

#include "engine/scene/type.h"
#include "engine/ui/slider.h"

namespace dravik {

void PlayerHealth::Describe(Type<PlayerHealth>& type) {
  type.Field("hpSlider", &PlayerHealth::hpSlider).Required();
  type.Method("SetMaxHP", &SetMaxHP).Method("SetCurrentHP", &SetCurrentHP);
  type.Method("ShowHPSlider", &ShowHPSlider).Method("HideHPSlider", &HideHPSlider);
  type.Method("ManageHealthSliderVisibility", &ManageHealthSliderVisibility);
}

// The maximum goes in before the value, so that a full bar is measured against the new range and
// not the old one.
void PlayerHealth::SetMaxHP(float maxHP) {
  if (instance) instance->hpSlider->SetMax(maxHP);
  SetCurrentHP(maxHP);
  ShowHPSlider();
}

void PlayerHealth::SetCurrentHP(float hp) {
  if (instance) instance->hpSlider->SetValue(hp);
}

void PlayerHealth::ShowHPSlider() {
  if (instance) instance->hpSlider->Object().SetActive(true);
}

void PlayerHealth::HideHPSlider() {
  if (instance) instance->hpSlider->Object().SetActive(false);
}

}  // namespace dravik
