/*
 * Switches a light between a random intensity and its minimum, with a newly drawn wait after each
 * change, while the component is enabled. Each enabling restarts the routine through the same
 * handle, so that two flickers do not drive one light.
 */
#include "world/props/light_flicker.h"

#include "engine/render/light.h"
#include "engine/scene/type.h"

namespace dravik {

void LightFlicker::Describe(Type<LightFlicker>& type) {
  type.Field("minFlickerSpeed", &LightFlicker::minFlickerSpeed)
      .Field("maxFlickerSpeed", &LightFlicker::maxFlickerSpeed)
      .Field("minLightIntensity", &LightFlicker::minLightIntensity)
      .Field("maxLightIntensity", &LightFlicker::maxLightIntensity);
}

void LightFlicker::OnEnabled() {
  // Without a Light on the object no routine starts.
  if (const Ref<Light> light = Get<Light>()) Restart(flickering, Flicker(light));
}

Routine LightFlicker::Flicker(Ref<Light> light) {
  while (IsEnabled()) {
    light->SetIntensity(Random::Range(minLightIntensity, maxLightIntensity));
    co_await Seconds(Random::Range(minFlickerSpeed, maxFlickerSpeed));
    light->SetIntensity(minLightIntensity);
    co_await Seconds(Random::Range(minFlickerSpeed, maxFlickerSpeed));
  }
}

}  // namespace dravik
