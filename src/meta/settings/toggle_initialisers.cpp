/*
 * Sets toggles from stored preferences when their objects are enabled or started, so that a screen
 * opens showing the saved choices. Apart from the store section, which SetInit writes, the
 * components here just read; saving a change is left to the toggles' bindings.
 */
#include "meta/settings/toggle_initialisers.h"

#include "engine/scene/type.h"
#include "engine/storage/prefs.h"
#include "engine/ui/toggle.h"
#include "meta/settings/camera_effect_manager.h"

namespace dravik {
namespace {

constexpr const char* kShopSectionKey = "SelectedShopSection";

}  // namespace

void InitSoundToggle::Describe(Type<InitSoundToggle>& type) {
  type.Field("toggle", &InitSoundToggle::toggle).Field("prefsKey", &InitSoundToggle::prefsKey);
}

void InitSoundToggle::OnEnabled() { toggle->SetOn(Prefs::GetBool(prefsKey, true)); }

void InitToggle::Describe(Type<InitToggle>& type) {
  type.Field("toggle", &InitToggle::toggle).Field("key", &InitToggle::key).Field("onValue", &InitToggle::onValue);
}

// An unset flag reads as false, so of an opposite pair the toggle with onValue false starts on
// (false == false).
void InitToggle::OnEnabled() { toggle->SetOn(Prefs::GetBool(key, false) == onValue); }

void InitItemToggle::Describe(Type<InitItemToggle>& type) {
  type.Field("itemName", &InitItemToggle::itemName).Method("SetInit", &InitItemToggle::SetInit);
}

void InitItemToggle::SetInit() const { Prefs::SetString(kShopSectionKey, itemName); }

void InitItemToggle::OnEnabled() {
  // A section that does not match leaves its toggle alone rather than turning it off.
  if (Prefs::GetString(kShopSectionKey) == itemName) Get<Toggle>()->SetOn(true);
}

void InitToggleMonoVR::Describe(Type<InitToggleMonoVR>& type) { type.Field("view", &InitToggleMonoVR::view); }

// Any stored value but 1 counts as mono: with 0 the MONO toggle gets false == false, so on.
void InitToggleMonoVR::OnStarted() { Get<Toggle>()->SetOn((Prefs::GetInt("isvr") == 1) == (view == ViewSwitch::VR)); }

void EffectsInit::Describe(Type<EffectsInit>& type) { type.Field("effectsToggle", &EffectsInit::effectsToggle); }

void EffectsInit::OnStarted() { effectsToggle->SetOn(CameraEffectManager::AreEffectsOn()); }

}  // namespace dravik
