#include "meta/settings/camera_effect_manager.h"

#include "engine/scene/type.h"
#include "engine/storage/prefs.h"
#include "engine/ui/toggle.h"

namespace dravik {
namespace {

constexpr const char* kEffectsKey = "IsEffectsOn";

}  // namespace

void CameraEffectManager::Describe(Type<CameraEffectManager>& type) {
  type.Field("effects", &CameraEffectManager::effects).Method("ToggleEffects", &CameraEffectManager::ToggleEffects);
}

bool CameraEffectManager::AreEffectsOn() { return Prefs::GetString(kEffectsKey, "false") == "true"; }

void CameraEffectManager::ToggleEffects(Ref<Toggle> toggle) {
  for (const Ref<Component>& effect : effects) effect->SetEnabled(toggle->IsOn());
  Prefs::SetString(kEffectsKey, toggle->IsOn() ? "true" : "false");
  // A switch touches no coins, which would have saved it, and a killed game would forget it.
  Prefs::SaveAtEndOfFrame();
}

}  // namespace dravik
