#pragma once

#include <vector>

#include "engine/input/key.h"
#include "engine/scene/active_list.h"
#include "engine/ui/control.h"

namespace engine {

/// Calls its bindings when it is clicked, pressed or released. Keys that it names work it while it can be pressed.
class Button final : public Control {
 public:
  static inline ActiveList<Button> withKeys;

  static void Describe(Type<Button>& type);

  /// Calls the click's bindings and listeners, whether or not the player could press the button.
  void Click();
  /// Presses and releases the button as its keys go down and up. Answers whether one of them is held.
  bool FollowKeys();

  Event<> clicked;

 private:
  void OnPressed() override { onPress.Call(); }
  void OnReleased() override { onRelease.Call(); }
  void OnActivated() override { Click(); }
  void OnEnabled() override;
  void OnDisabled() override;

  Bindings onClick;
  Bindings onPress;
  Bindings onRelease;
  std::vector<Key> keys;

  bool isHeldByKey = false;
};

}  // namespace engine
