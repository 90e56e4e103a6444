/*
 * Works a button from code, the pointer or its keys. A player's click comes through
 * Control::Activate, whose OnActivated calls Click, while a direct Click skips the feedback.
 */
#include "engine/ui/button.h"

#include "engine/input/input.h"
#include "engine/scene/type.h"
#include "engine/ui/ui.h"

namespace engine {

void Button::Describe(Type<Button>& type) {
  type.Base<Control>()
      .Shorthand("button")
      .Field("onClick", &Button::onClick)
      .Field("onPress", &Button::onPress)
      .Field("onRelease", &Button::onRelease)
      .Field("keys", &Button::keys)
      .Method("Click", &Button::Click);
}

void Button::Click() {
  onClick.Call();
  clicked.Raise();
}

bool Button::FollowKeys() {
  const bool isDown = std::ranges::any_of(keys, Input::IsHeld) && Ui::CanPress(*this);
  const bool isFresh = isDown && std::ranges::any_of(keys, Input::WasPressed);
  // A second key pressed while the first is still held releases the button and presses it again,
  // so that it also counts as a click.
  if (isHeldByKey && (!isDown || isFresh)) {
    isHeldByKey = false;
    LetGo();
  }
  if (isDown && !isHeldByKey) {
    isHeldByKey = true;
    Hold();
  }
  if (isFresh) {
    std::ranges::for_each(keys, Input::Consume);
    Activate();
  }
  return isDown;
}

void Button::OnEnabled() {
  if (!keys.empty()) withKeys.Add(*this);
}

void Button::OnDisabled() {
  withKeys.Remove(*this);
  // Cleared without LetGo, because Control::OnDisabled drops all holders at once.
  isHeldByKey = false;
  Control::OnDisabled();
}

}  // namespace engine
