/*
 * Walks four object lists every frame and on enabling, and activates exactly the objects in the
 * list that matches the last input device.
 */
#include "core/tutorial/controls_switch.h"

#include "engine/input/input.h"
#include "engine/scene/type.h"

namespace dravik {

void ControlsSwitch::Describe(Type<ControlsSwitch>& type) {
  type.Field("mouse", &ControlsSwitch::mouse)
      .Field("touch", &ControlsSwitch::touch)
      .Field("keyboard", &ControlsSwitch::keyboard)
      .Field("gamepad", &ControlsSwitch::gamepad);
}

const ControlsSwitch::Objects& ControlsSwitch::Suitable() const {
  if (Input::LastDevice() == InputDevice::Keyboard) return keyboard;
  if (Input::LastDevice() == InputDevice::Gamepad) return gamepad;
  return Input::IsTouchScreen() ? touch : mouse;
}

void ControlsSwitch::Refresh() const {
  const Objects& suitable = Suitable();
  for (const Objects* list : {&mouse, &touch, &keyboard, &gamepad}) {
    // Membership is tested against the suitable list, not the one being walked, so an object in
    // both `mouse` and `touch` gets the same answer both times.
    for (const Ref<SceneObject>& object : *list) object->SetActive(std::ranges::count(suitable, object) > 0);
  }
}

}  // namespace dravik
