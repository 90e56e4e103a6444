#pragma once

#include <optional>
#include <span>
#include <variant>

#include "engine/base/math.h"
#include "engine/input/key.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// What the player had in hand when an input came.
enum class InputDevice { Pointer, Keyboard, Gamepad };

/// One finger on the screen; the mouse is finger 0. Positions are window pixels from the bottom left, y up.
struct Touch {
  int id = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{0};
  Vec2 delta{0};  ///< Since the last frame.

  bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

struct KeyEvent {
  Key key = Key::Back;
  bool down = true;
  InputDevice device = InputDevice::Keyboard;
};

struct TouchEvent {
  int id = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{0};
};

/// The mouse has moved, with or without a button held.
struct HoverEvent {
  Vec2 position{0};
};

/// Notches of the mouse wheel, positive away from the player.
struct WheelEvent {
  float notches = 0;
};

/// The left stick's sideways deflection, -1 to 1.
struct StickEvent {
  float x = 0;
};

/// The accelerometer's reading along the screen's x, in g.
struct TiltEvent {
  float x = 0;
};

using InputEvent = std::variant<KeyEvent, TouchEvent, HoverEvent, WheelEvent, StickEvent, TiltEvent>;

/// The player's input as it stands in this frame. It enters through `Feed`, from the window or from a script. A key or
/// a finger changes at most once a frame, so even the briefest tap is seen going down in one frame and up in the next.
class Input {
 public:
  static bool IsHeld(Key key);
  static bool WasPressed(Key key);
  static bool WasReleased(Key key);
  /// For the rest of the frame the key no longer reads as just pressed or released.
  static void Consume(Key key);

  /// The fingers in the order they came down, with those that lifted in this frame.
  static std::span<const Touch> Touches();
  /// Where the mouse is; nothing on a touch screen.
  static std::optional<Vec2> Hover();
  /// Notches turned in this frame.
  static float Wheel();
  /// The device's sideways acceleration in g, positive when tilted to the right. The left and right keys and the stick
  /// stand in for it, eased; whichever was used last wins.
  static float Tilt();
  static InputDevice LastDevice();
  /// Whether the screen has been touched, with no mouse about.
  static bool IsTouchScreen();

  static void Feed(const InputEvent& event);
  /// Takes in what was fed since the last frame.
  static void BeginFrame(float realSeconds);
  /// Lets go of every key and cancels every touch, as when the focus goes elsewhere.
  static void ReleaseAll();
  static void Reset();
};

}  // namespace engine
