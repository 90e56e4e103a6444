/*
 * Drives the shutter through one boolean of the animator on the same object: true brings it down
 * and false takes it up.
 */
#include "meta/settings/button_animation.h"

#include "core/gstrings.h"
#include "engine/animation/animator.h"
#include "engine/scene/type.h"
#include "engine/ui/toggle.h"

namespace dravik {

void ButtonAnimation::Describe(Type<ButtonAnimation>& type) {
  type.Method("ToggleSettings", &ButtonAnimation::ToggleSettings)
      .Method("ShutterDown", &ButtonAnimation::ShutterDown)
      .Method("ShutterUp", &ButtonAnimation::ShutterUp);
}

// The shutter calls below use this reference without a test, so they must not come before the
// component has started.
void ButtonAnimation::OnStarted() { Sutter = Get<Animator>(); }

void ButtonAnimation::ToggleSettings(Ref<Toggle> toggle) { toggle->IsOn() ? ShutterDown() : ShutterUp(); }

void ButtonAnimation::ShutterDown() { Sutter->SetBool(GStrings::COME, true); }

void ButtonAnimation::ShutterUp() { Sutter->SetBool(GStrings::COME, false); }

}  // namespace dravik
