/*
 * Translates SDL events into `Input` events, with positions in drawable pixels counted from the
 * bottom left. `Handle` sorts the events by type; keyboard, gamepad buttons and left stick each
 * update a set of held inputs, and `FeedKeys` merges the three and feeds only what changed since
 * the last time. Mouse and fingers both become touches. The sets must match what is physically
 * held, which is why `LetGo` empties them when the releases will not arrive.
 */
#include "engine/platform/controllers.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

constexpr std::pair<SDL_Scancode, Key> kKeyboardKeys[] = {
    {SDL_SCANCODE_ESCAPE, Key::Back}, {SDL_SCANCODE_AC_BACK, Key::Back},  {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_A, Key::Left},      {SDL_SCANCODE_RIGHT, Key::Right},   {SDL_SCANCODE_D, Key::Right},
    {SDL_SCANCODE_UP, Key::Up},       {SDL_SCANCODE_W, Key::Up},          {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_S, Key::Down},      {SDL_SCANCODE_RETURN, Key::Submit}, {SDL_SCANCODE_KP_ENTER, Key::Submit},
    {SDL_SCANCODE_SPACE, Key::Space}, {SDL_SCANCODE_1, Key::One},         {SDL_SCANCODE_2, Key::Two},
    {SDL_SCANCODE_3, Key::Three},
};

// One button may stand for several keys: A presses both `Submit` and `Space`.
constexpr std::pair<SDL_GameControllerButton, Key> kGamepadKeys[] = {
    {SDL_CONTROLLER_BUTTON_B, Key::Back},
    {SDL_CONTROLLER_BUTTON_START, Key::Back},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Key::Left},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Key::Right},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, Key::Up},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Key::Down},
    {SDL_CONTROLLER_BUTTON_A, Key::Submit},
    {SDL_CONTROLLER_BUTTON_A, Key::Space},
    {SDL_CONTROLLER_BUTTON_X, Key::One},
    {SDL_CONTROLLER_BUTTON_Y, Key::Two},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, Key::Three},
};

constexpr Uint32 kOptionalSubsystems[] = {SDL_INIT_GAMECONTROLLER, SDL_INIT_SENSOR};

/// How far the stick goes before it presses an arrow key. Up and down ask for more, so that steering does not jump.
constexpr float kStickPressSideways = 0.4f;
constexpr float kStickPressUpright = 0.8f;
/// It lets go a little further in than it pressed, or it would chatter at the threshold.
constexpr float kStickSlack = 0.1f;

std::size_t Bit(Key key) { return static_cast<std::size_t>(key); }

}  // namespace

Controllers::Controllers(SDL_Window& window) : window(window) {
  // Otherwise SDL would also report each touch as a mouse event, and each click as a finger, and
  // one press would be fed twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // The game plays without gamepads and sensors, so a system that refuses them is no failure.
  for (Uint32 subsystem : kOptionalSubsystems) SDL_InitSubSystem(subsystem);
  // Sensors can be listed only once their subsystem is up, so this follows the loop.
  OpenAccelerometer();
}

Controllers::~Controllers() {
  // The devices must be closed before their subsystems quit; left to the members' own destructors,
  // they would close after.
  gamepads.clear();
  accelerometer.reset();
  for (Uint32 subsystem : kOptionalSubsystems) {
    // A subsystem that failed to start has no start to undo.
    if (SDL_WasInit(subsystem) != 0) SDL_QuitSubSystem(subsystem);
  }
}

void Controllers::OpenAccelerometer() {
  // Stops at the first accelerometer that opens; one that fails to open leaves the pointer null
  // and the search goes on.
  for (int index = 0; index < SDL_NumSensors() && !accelerometer; ++index) {
    if (SDL_SensorGetDeviceType(index) == SDL_SENSOR_ACCEL) accelerometer.reset(SDL_SensorOpen(index));
  }
}

void Controllers::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // A held key repeats its key-down event, which sets the same bit again, so `FeedKeys` finds
      // no change and feeds nothing.
      keyboard[event.key.keysym.scancode] = event.type == SDL_KEYDOWN;
      FeedKeys(InputDevice::Keyboard);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEWHEEL: HandleMouse(event); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: HandleFinger(event.tfinger); break;
    case SDL_CONTROLLERDEVICEADDED:
      // Here `which` is a device index, but in the removal event it is an instance id. The map is
      // keyed by instance id so that removal finds its entry.
      if (SDL_GameController* gamepad = SDL_GameControllerOpen(event.cdevice.which)) {
        gamepads.try_emplace(SDL_JoystickGetDeviceInstanceID(event.cdevice.which), gamepad, SDL_GameControllerClose);
      }
      break;
    case SDL_CONTROLLERDEVICEREMOVED: gamepads.erase(event.cdevice.which); break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (event.cbutton.button < buttons.size()) buttons[event.cbutton.button] = event.cbutton.state == SDL_PRESSED;
      FeedKeys(InputDevice::Gamepad);
      break;
    case SDL_CONTROLLERAXISMOTION: HandleStick(event.caxis); break;
    case SDL_SENSORUPDATE: HandleAccelerometer(event.sensor); break;
    default: break;
  }
}

// Feeds no releases itself. As `fedKeys` is emptied too, a key still held counts as a new press
// when its next event comes, and later moves of a forgotten finger are ignored.
void Controllers::LetGo() {
  fingers.clear();
  keyboard.reset();
  buttons.reset();
  stickKeys.reset();
  fedKeys.reset();
}

void Controllers::HandleMouse(const SDL_Event& event) {
  if (event.type == SDL_MOUSEWHEEL) {
    Input::Feed(WheelEvent{event.wheel.preciseY});
  } else if (event.type == SDL_MOUSEMOTION) {
    const Vec2 position = MouseToPixels(event.motion.x, event.motion.y);
    Input::Feed(HoverEvent{position});
    // A drag with the left button is a moving touch with id 0, the id its press and release carry.
    if ((event.motion.state & SDL_BUTTON_LMASK) != 0) Input::Feed(TouchEvent{0, TouchPhase::Moved, position});
  } else if (event.button.button == SDL_BUTTON_LEFT) {
    const TouchPhase phase = event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended;
    Input::Feed(TouchEvent{0, phase, MouseToPixels(event.button.x, event.button.y)});
  }
}

void Controllers::HandleFinger(const SDL_TouchFingerEvent& event) {
  // Only fingers on a screen point at a place in the window; those on a trackpad do not.
  if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  const Vec2 position = ToPixels({event.x, event.y});
  if (event.type == SDL_FINGERDOWN) {
    // Takes the lowest free id: with fingers 0 and 1 down, lifting 0 gives the next finger 0
    // again, while 1 keeps its own.
    int id = 0;
    while (std::ranges::any_of(fingers, [id](const auto& finger) { return finger.second == id; })) ++id;
    fingers[event.fingerId] = id;
    Input::Feed(TouchEvent{id, TouchPhase::Began, position});
    return;
  }
  const auto finger = fingers.find(event.fingerId);
  // The touch began before `LetGo`, or its start was never seen.
  if (finger == fingers.end()) return;
  const bool lifted = event.type == SDL_FINGERUP;
  Input::Feed(TouchEvent{finger->second, lifted ? TouchPhase::Ended : TouchPhase::Moved, position});
  if (lifted) fingers.erase(finger);
}

void Controllers::HandleStick(const SDL_ControllerAxisEvent& event) {
  // The axis runs from -32768 to 32767, so full left would come out slightly below -1 without the
  // limit.
  const float deflection = std::max(static_cast<float>(event.value) / SDL_JOYSTICK_AXIS_MAX, -1.0f);
  const auto press = [this](Key key, float amount, float threshold) {
    // The threshold depends on whether the key is already down: a sideways key goes down above 0.4
    // and stays down until the stick is back at 0.3 or less.
    stickKeys[Bit(key)] = amount > (stickKeys[Bit(key)] ? threshold - kStickSlack : threshold);
  };
  if (event.axis == SDL_CONTROLLER_AXIS_LEFTX) {
    press(Key::Left, -deflection, kStickPressSideways);
    press(Key::Right, deflection, kStickPressSideways);
    FeedKeys(InputDevice::Gamepad);
    // After the keys, so that the tilt follows the stick's finer reading.
    Input::Feed(StickEvent{deflection});
  } else if (event.axis == SDL_CONTROLLER_AXIS_LEFTY) {
    press(Key::Up, -deflection, kStickPressUpright);
    press(Key::Down, deflection, kStickPressUpright);
    FeedKeys(InputDevice::Gamepad);
  }
}

/// The sensor's axes are those of the device held upright, and it reads the push against gravity.
void Controllers::HandleAccelerometer(const SDL_SensorEvent& event) {
  float sideways = -event.data[0];
  const SDL_DisplayOrientation orientation = SDL_GetDisplayOrientation(SDL_GetWindowDisplayIndex(&window));
  // With the device on its side, its y axis runs across the picture, and the sign depends on which
  // way it was turned.
  if (orientation == SDL_ORIENTATION_LANDSCAPE) sideways = event.data[1];
  if (orientation == SDL_ORIENTATION_LANDSCAPE_FLIPPED) sideways = -event.data[1];
  // In units of gravity, a device at rest gives the sine of its tilt: 30 degrees gives 0.5, and a
  // quarter turn gives 1.
  Input::Feed(TiltEvent{sideways / SDL_STANDARD_GRAVITY});
}

/// Several physical keys stand for one `Key`, which is down for as long as any of them is.
void Controllers::FeedKeys(InputDevice device) {
  std::bitset<kKeyCount> held = stickKeys;
  for (const auto& [scancode, key] : kKeyboardKeys) {
    if (keyboard[scancode]) held.set(Bit(key));
  }
  for (const auto& [button, key] : kGamepadKeys) {
    if (buttons[button]) held.set(Bit(key));
  }
  for (std::size_t bit = 0; bit < kKeyCount; ++bit) {
    // With A and the left arrow both held, letting go of one leaves `Left` held and feeds nothing;
    // letting go of the second feeds the release. `device` is the one whose event led here, even
    // if another still holds other keys.
    if (held[bit] != fedKeys[bit]) Input::Feed(KeyEvent{static_cast<Key>(bit), held[bit], device});
  }
  fedKeys = held;
}

Vec2 Controllers::ToPixels(Vec2 fractionFromTopLeft) const {
  int width = 0;
  int height = 0;
  SDL_GL_GetDrawableSize(&window, &width, &height);
  // SDL counts y downwards from the top, so it is flipped here.
  return Vec2(fractionFromTopLeft.x, 1 - fractionFromTopLeft.y) * Vec2(width, height);
}

// The mouse is reported in window units, which can be coarser than pixels. In a 1280 by 720 window
// with a 2560 by 1440 drawable, (640, 180) becomes the fractions (0.5, 0.25), and then the pixel
// (1280, 1080).
Vec2 Controllers::MouseToPixels(int x, int y) const {
  int width = 1;
  int height = 1;
  SDL_GetWindowSize(&window, &width, &height);
  return ToPixels(Vec2(x, y) / Vec2(width, height));
}

}  // namespace engine
