#pragma once

#include "engine/scene/bindings.h"
#include "engine/ui/ui_element.h"

namespace engine {

/// Something the player operates with the pointer, or with the keys while it has the focus.
class Control : public UiElement {
 public:
  static void Describe(Type<Control>& type);

  Control* AsControl() final { return this; }

  bool Interactable() const { return interactable; }
  void SetInteractable(bool value) { interactable = value; }
  /// Interactable, and in no group that is invisible or fading out.
  bool TakesInput() const;
  bool IsNavigable() const { return navigable; }
  bool WantsFirstFocus() const { return firstFocus; }
  /// Gives it the focus.
  void Select();

  /// The focused control is asked first, and answers whether it has used up the frame's keys or the move.
  virtual bool OnFocusedUpdate() { return false; }
  virtual bool OnMove(Vec2 /*direction*/) { return false; }
  void Submit();

  void Adjust(Placement& own) override;
  bool CatchesPointer() const override { return true; }
  void OnPointerEnter() override;
  void OnPointerExit() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(bool isClick) override;

 protected:
  void OnFrame() override;
  void OnDisabled() override;

  bool IsHeld() const { return holders > 0; }
  /// Fingers and keys may hold a control together: it is pressed by each, and released by the last.
  void Hold();
  void LetGo();
  /// The player's click, with its feedback.
  void Activate();

  virtual void OnPressed() {}
  virtual void OnReleased() {}
  virtual void OnActivated() {}

  /// The share of its size that it loses while held.
  float dip = 0.08f;

 private:
  bool interactable = true;
  /// Turns grey while it is not interactable.
  bool dulls = true;
  bool navigable = true;
  bool firstFocus = false;
  Bindings feedback;
  Bindings onEnter;
  Bindings onExit;

  int holders = 0;
  bool isHovered = false;
  /// 1 when fully dipped; below 0 it swells under the mouse.
  float depth = 0;
};

}  // namespace engine
