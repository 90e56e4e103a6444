#pragma once

#include "engine/scene/event.h"
#include "engine/ui/control.h"

namespace engine {

/// Of the toggles below it, one at most is on, and the player cannot switch that one off.
class ToggleGroup final : public Component {};

/// A switch. Every change of its state, by the player or by code, calls its bindings and listeners.
class Toggle final : public Control {
 public:
  static void Describe(Type<Toggle>& type);

  bool IsOn() const { return isOn; }
  void SetOn(bool value);
  /// Tells of a change without making one.
  void RaiseChanged(bool value);

  Event<bool> changed;

 private:
  void OnEnabled() override { ShowState(); }
  void OnActivated() override;
  void ShowState();

  bool isOn = false;
  /// A method that takes a flag gets the state, one that takes a toggle this one.
  Bindings onChange;
  /// Active while the toggle is on, and while it is off.
  Ref<SceneObject> whenOn;
  Ref<SceneObject> whenOff;
};

}  // namespace engine
