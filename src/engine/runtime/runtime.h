#pragma once

#include <functional>

namespace engine {

/// The frame: it takes the scene and every system of the engine through their steps, in their one order.
class Runtime {
 public:
  /// Readies the systems for the present content, before its first scene is loaded.
  static void Prepare();
  /// Lets `realSeconds` pass. `draw` is called when the picture is ready to be drawn, unless the window has no focus.
  static void Frame(float realSeconds, const std::function<void()>& draw = {});

  /// The game hears of a change before its next frame.
  static void SetWindowFocus(bool focused);
  /// Whether the game runs: the window has the focus and no `Overlay` has taken it.
  static bool HasFocus();

  /// Hands in an answer from the device, from any thread. It runs first in the next frame, before a change of focus is
  /// reported, and also while the game is suspended.
  static void Post(std::function<void()> answer);

  /// Tells the game that it ends, and saves.
  static void Quit();
  /// Lets go of the scene and the assets, and puts everything back as it was before the first frame.
  static void Reset();
};

}  // namespace engine
