/*
 * Keeps the input that one frame sees and fills it from a queue of events. Feed only appends;
 * BeginFrame clears what lasted for one frame, applies the waiting events in order until one has
 * to wait, and then eases the tilt. An event waits when its key or finger has already changed in a
 * way that this frame must still show. The queries read the same shared state, so they stand still
 * between two calls of BeginFrame, except for what Consume and Reset change.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <bitset>
#include <cmath>
#include <vector>

namespace engine {
namespace {

/// The tilt that a held key or a stick at its stop stands for, and how fast it is reached, in g a second.
constexpr float kFullTilt = 0.22f;
constexpr float kTiltEasing = 2.5f;
constexpr float kStickDeadZone = 0.15f;
/// A sensor trembles even on a table: it takes over from the keys only after it has been turned this far.
constexpr float kSensorWakeUp = 0.08f;

enum class TiltSource { Sensor, Keys, Stick };

using Keys = std::bitset<kKeyCount>;

std::size_t Bit(Key key) { return static_cast<std::size_t>(key); }

struct InputState {
  /// Each `Apply` returns false when its event has to wait for the next frame.
  bool Apply(const KeyEvent& event) {
    const std::size_t bit = Bit(event.key);
    // A repeated press, or the release of a key that is not held, is used up without effect.
    if (held[bit] == event.down) return true;
    // If a key goes down and up within one frame, the release waits here until the next.
    if (changed[bit]) return false;
    held[bit] = event.down;
    changed[bit] = true;
    if (!event.down) return true;
    device = event.device;
    if (event.key == Key::Left || event.key == Key::Right) TakeTilt(TiltSource::Keys);
    return true;
  }

  bool Apply(const TouchEvent& event) {
    const auto touch = std::ranges::find(touches, event.id, &Touch::id);
    if (touch == touches.end()) {
      // A finger that is not known can only begin; its other events are dropped.
      if (event.phase != TouchPhase::Began) return true;
      touches.push_back({event.id, TouchPhase::Began, event.position, Vec2(0)});
      device = InputDevice::Pointer;
      wasTouched = true;
      return true;
    }
    // A touch that began or ended in this frame has to be seen that way first. Moves do not wait
    // but add up: 3 and then 4 pixels make a delta of 7.
    if (touch->phase == TouchPhase::Began || touch->IsOver()) return false;
    touch->delta += event.position - touch->position;
    touch->position = event.position;
    // A second Began for a finger that is already down counts as a move.
    touch->phase = event.phase == TouchPhase::Began ? TouchPhase::Moved : event.phase;
    return true;
  }

  bool Apply(const HoverEvent& event) {
    hover = event.position;
    return true;
  }

  bool Apply(const WheelEvent& event) {
    wheel += event.notches;
    return true;
  }

  bool Apply(const StickEvent& event) {
    stick = std::abs(event.x) < kStickDeadZone ? 0 : event.x;
    // A stick that returns to rest claims neither the device nor the tilt. If it was the source it
    // stays so, and the tilt eases back to 0.
    if (stick == 0) return true;
    device = InputDevice::Gamepad;
    TakeTilt(TiltSource::Stick);
    return true;
  }

  bool Apply(const TiltEvent& event) {
    sensor = event.x;
    // Measured from the reading at the moment the keys or the stick took over. If that was 0.02,
    // the sensor has to reach about 0.10 or -0.06.
    if (std::abs(sensor - sensorAtRest) >= kSensorWakeUp) tiltSource = TiltSource::Sensor;
    return true;
  }

  void TakeTilt(TiltSource source) {
    tiltSource = source;
    // Taken anew with each press or deflection, so slow drift of the sensor does not add up while
    // the player uses keys or stick.
    sensorAtRest = sensor;
  }

  void EaseTilt(float seconds) {
    if (tiltSource == TiltSource::Sensor) {
      tilt = sensor;
      return;
    }
    // With both keys held the difference is 0, so the tilt returns to the middle.
    const float keys = static_cast<float>(held[Bit(Key::Right)]) - static_cast<float>(held[Bit(Key::Left)]);
    const float goal = (tiltSource == TiltSource::Stick ? stick : keys) * kFullTilt;
    const float step = kTiltEasing * seconds;
    // The last step lands on the goal itself, since a full one would overshoot and swing about it.
    // At 60 frames a second a step is about 0.042, so the way from 0 to 0.22 takes six frames.
    tilt = std::abs(goal - tilt) <= step ? goal : tilt + std::copysign(step, goal - tilt);
  }

  std::vector<InputEvent> waiting;
  Keys held;
  Keys changed;
  std::vector<Touch> touches;
  std::optional<Vec2> hover;
  bool wasTouched = false;
  float wheel = 0;
  InputDevice device = InputDevice::Pointer;
  TiltSource tiltSource = TiltSource::Sensor;
  float stick = 0;
  float sensor = 0;
  float sensorAtRest = 0;
  float tilt = 0;
};

InputState state;

}  // namespace

bool Input::IsHeld(Key key) { return state.held[Bit(key)]; }
bool Input::WasPressed(Key key) { return state.changed[Bit(key)] && IsHeld(key); }
bool Input::WasReleased(Key key) { return state.changed[Bit(key)] && !IsHeld(key); }
// Only the change is cleared; IsHeld answers as before.
void Input::Consume(Key key) { state.changed[Bit(key)] = false; }
std::span<const Touch> Input::Touches() { return state.touches; }
std::optional<Vec2> Input::Hover() { return state.hover; }
float Input::Wheel() { return state.wheel; }
float Input::Tilt() { return state.tilt; }
InputDevice Input::LastDevice() { return state.device; }
// A single hover event makes this false until Reset, as nothing else clears the position.
bool Input::IsTouchScreen() { return state.wasTouched && !state.hover; }

void Input::Feed(const InputEvent& event) { state.waiting.push_back(event); }

void Input::BeginFrame(float realSeconds) {
  state.changed.reset();
  state.wheel = 0;
  // A finger that lifted stays in the list for the frame in which it did, and goes only now. This
  // also frees its id for a waiting touch.
  std::erase_if(state.touches, [](const Touch& touch) { return touch.IsOver(); });
  for (Touch& touch : state.touches) {
    touch.phase = TouchPhase::Stationary;
    touch.delta = Vec2(0);
  }

  // An event that has to wait holds back those behind it, so that their order is kept.
  auto next = state.waiting.begin();
  while (next != state.waiting.end() && std::visit([](const auto& event) { return state.Apply(event); }, *next)) ++next;
  // The event that had to wait is now the first in line for the next frame.
  state.waiting.erase(state.waiting.begin(), next);
  state.EaseTilt(realSeconds);
}

void Input::ReleaseAll() {
  // Waiting events go first, or a press among them could still come through. The releases below
  // are queued too, so they take effect in the next BeginFrame, where WasReleased can report them.
  state.waiting.clear();
  for (std::size_t bit = 0; bit < kKeyCount; ++bit) {
    if (state.held[bit]) Feed(KeyEvent{static_cast<Key>(bit), false});
  }
  for (const Touch& touch : state.touches) {
    if (!touch.IsOver()) Feed(TouchEvent{touch.id, TouchPhase::Cancelled, touch.position});
  }
  Feed(StickEvent{0});
}

void Input::Reset() { state = {}; }

}  // namespace engine
