/*
 * Keeps a switch, the objects that show it and its listeners in step, with SetOn as the one way to
 * change the state.
 */
#include "engine/ui/toggle.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"

namespace engine {

void Toggle::Describe(Type<Toggle>& type) {
  type.Base<Control>()
      .Shorthand("toggle")
      .Field("isOn", &Toggle::isOn)
      .Field("onChange", &Toggle::onChange)
      .Field("whenOn", &Toggle::whenOn)
      .Field("whenOff", &Toggle::whenOff)
      .Method("SetOn", &Toggle::SetOn);
}

void Toggle::SetOn(bool value) {
  if (isOn == value) return;
  isOn = value;
  ShowState();
  if (const Ref<ToggleGroup> group = Object().GetInParents<ToggleGroup>(); group && isOn) {
    for (const Ref<Toggle>& other : group->Object().GetAllInChildren<Toggle>(Include::Inactive)) {
      // Passing false skips the group search in the nested call, so this goes one level deep. The
      // others tell of going off before this one tells of going on.
      if (other != this) other->SetOn(false);
    }
  }
  RaiseChanged(value);
}

void Toggle::RaiseChanged(bool value) {
  onChange.Call(value, Ref<Toggle>(this));
  changed.Raise(value);
}

// In a group a press asks for on every time, which SetOn ignores if it is on already.
void Toggle::OnActivated() { SetOn(!isOn || Object().GetInParents<ToggleGroup>()); }

void Toggle::ShowState() {
  if (whenOn) whenOn->SetActive(isOn);
  if (whenOff) whenOff->SetActive(!isOn);
}

}  // namespace engine
