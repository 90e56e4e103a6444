/*
 * Passes one progress value to both the bar and the button, so that the two agree.
 */
#include "meta/readouts/vexor_fight_button_status.h"

#include "engine/scene/type.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"

namespace dravik {

void VexorFightButtonStatus::Describe(Type<VexorFightButtonStatus>& type) {
  type.Field("button", &VexorFightButtonStatus::button).Field("slider", &VexorFightButtonStatus::slider);
  type.Method("SetButtonStatus", &VexorFightButtonStatus::SetButtonStatus);
}

void VexorFightButtonStatus::SetButtonStatus(float percentCompleted) {
  slider->SetValue(percentCompleted);
  // The value is on the slider's own scale. With a maximum of 100, 99.5 keeps the button closed
  // and 100 opens it.
  button->SetInteractable(percentCompleted >= slider->Max());
}

}  // namespace dravik
