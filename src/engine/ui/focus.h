#pragma once

#include <optional>

#include "engine/ui/control.h"

namespace engine {

class CanvasLayout;

/// Keeps track of the control that the keys work on, and moves on from it to the nearest in a direction.
class Focus {
 public:
  explicit Focus(const CanvasLayout& layout) : layout(&layout) {}

  Control* Selected() const { return selected.Pointer(); }
  void Select(Control* control);
  void Forget(Control& control);
  /// Gives the focus to a control that can be reached, unless one has it. Answers whether it moved.
  bool Settle();
  /// Answers whether there was anywhere to go.
  bool Move(Vec2 direction);
  /// The player has pressed a key on the control that has the focus, so it stays there.
  void Keep() { isStandIn = false; }
  /// Pressable now, or once its scroll view has brought it into sight.
  bool CanReach(const Control& control) const;

 private:
  /// The reachable control with the lowest cost; a negative cost rules a control out.
  template <class Cost>
  Control* Cheapest(Cost cost) const;
  void MoveTo(Control& control);
  /// Answers whether a control that wants the first focus could take it.
  bool TakeFirstFocus();

  const CanvasLayout* layout;
  Ref<Control> selected;
  /// The control that took the focus out of the scene with it, and where it was. If it has been destroyed, as happens
  /// when a list is rebuilt, the focus goes on from that place.
  Ref<Control> lost;
  std::optional<Vec2> lostAt;
  /// The focus went to the top left for want of a main button. A screen often makes its main button pressable a
  /// frame or two after it opens, and the focus goes on to it then, unless the player has pressed a key since.
  bool isStandIn = false;
};

}  // namespace engine
