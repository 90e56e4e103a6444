#pragma once

#include "core/prelude.h"
#include "engine/ui/input_module.h"
#include "engine/ui/ui_element.h"

namespace dravik {

/// The frame around the control that has the focus. It shows only while the player uses keys.
class CursorLocation final : public UiElement {
 public:
  void Adjust(Placement& own) override;

 private:
  void OnCreated() override;
  void MoveTo(Ref<SceneObject> control);

  /// Where it waits while no control has the focus, so that it is not hidden or destroyed along with one.
  Ref<SceneObject> home;
};

/// Calls the cursor frame to its control when that gets the focus.
class MoveUiCursor final : public UiElement {
 public:
  void OnSelected() override;
  void OnDeselected() override;
};

/// The usual input of the menus, with a switch for the pointer.
class CustomInputModule final : public InputModule {
 public:
  static void Describe(Type<CustomInputModule>& type);

  bool GetMouseState() const { return isMouseInputActive; }
  void MouseSwitcher() { isMouseInputActive = !isMouseInputActive; }
  void Process() override;

 private:
  bool isMouseInputActive = true;
};

/// Marks a control for a highlight of its own. The cursor frame does that work, so it has no effect.
class SelectionHighlight final : public Component {};

/// Marks the remote's pointer, which nothing moves.
class PointerControl final : public Component {
 public:
  static inline Ref<PointerControl> instance;

 private:
  void OnCreated() override { instance = this; }
};

}  // namespace dravik
