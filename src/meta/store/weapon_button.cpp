/*
 * Handles the weapon buttons of a run. An identifier component carries the index of its weapon and
 * plays its sound, while WeaponButton switches picture, button and count label together through
 * SetUsable.
 */
#include "meta/store/weapon_button.h"

#include "core/sound_manager.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/type.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace dravik {
namespace {

constexpr float kSpentOpacity = 0.5f;

void SetUsable(const WeaponButton& button, bool usable) {
  const float opacity = usable ? 1 : kSpentOpacity;
  button.buttonID->Get<Image>()->SetColor(kWhite.WithAlpha(opacity));
  button.buttonID->Get<Button>()->SetInteractable(usable);
  // Only the alpha changes, so the label keeps its own colour; the picture above is set to plain
  // white instead.
  button.textCount->SetColor(button.textCount->GetColor().WithAlpha(opacity));
}

}  // namespace

void WeaponButtonIdentifier::Describe(Type<WeaponButtonIdentifier>& type) {
  // The index is registered as `id`, not under its member's name.
  type.Field("uiClick", &WeaponButtonIdentifier::uiClick).State("id", &WeaponButtonIdentifier::weaponIndex);
  type.Method("SetID", &WeaponButtonIdentifier::SetID).Method("FireWeapon", &WeaponButtonIdentifier::FireWeapon);
}

void WeaponButtonIdentifier::FireWeapon() { SoundManager::PlayDialogue(uiClick); }

void WeaponButton::Describe(Type<WeaponButton>& type) {
  type.Field("name", &WeaponButton::name).Field("buttonID", &WeaponButton::buttonID);
  type.Field("textCount", &WeaponButton::textCount);
}

void WeaponButton::MakeActive() const { SetUsable(*this, true); }

void WeaponButton::MakeInactive() const { SetUsable(*this, false); }

}  // namespace dravik
