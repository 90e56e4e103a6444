/*
 * Keeps what pointer input must remember between calls: a record for each finger pressed on an
 * element, and the element under the mouse.
 */
#pragma once

#include <vector>

#include "engine/ui/ui_element.h"

namespace engine {

class CanvasLayout;
struct Touch;

/// Turns fingers and the mouse into the elements' pointer events.
class Pointers {
 public:
  void Process(const CanvasLayout& layout);

 private:
  struct Press {
    int finger = 0;
    Vec2 start{0};
    // Emptied once the press becomes a drag.
    Ref<UiElement> target;
    Ref<UiElement> dragTaker;
    bool isDragging = false;
  };

  void Begin(const Touch& touch, const CanvasLayout& layout);
  void Move(Press& press, const Touch& touch);
  void End(const Press& press, const Touch& touch);
  void FollowMouse(const CanvasLayout& layout);

  std::vector<Press> presses;
  Ref<UiElement> hovered;
};

}  // namespace engine
