#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Base of what the device shows over the game, such as an ad; it sits on the object of a canvas. While one is enabled
/// the game has lost the focus and is suspended, and only the newest overlay takes input and gets frames.
class Overlay : public Component {
 public:
  /// Null when there is none.
  static Overlay* Topmost();

  /// Takes the place of `OnFrame`: the game's clocks, routines, tweens and animations stand still.
  virtual void OnOverlayFrame(float realSeconds) = 0;
  /// Removes it for good. The game hears of the focus before its next frame.
  void Close();

 private:
  void OnEnabled() final;
  void OnDisabled() final;
};

}  // namespace engine
