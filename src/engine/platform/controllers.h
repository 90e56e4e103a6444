#pragma once

#include <SDL.h>

#include <bitset>
#include <map>
#include <memory>

#include "engine/input/input.h"

namespace engine {

/// Feeds `Input` from the keyboard, the mouse, the touch screen, the gamepads and the accelerometer.
class Controllers {
 public:
  explicit Controllers(SDL_Window& window);
  ~Controllers();
  Controllers(const Controllers&) = delete;
  Controllers& operator=(const Controllers&) = delete;

  void Handle(const SDL_Event& event);
  /// Forgets what is held, because its release will go to another window.
  void LetGo();

 private:
  void OpenAccelerometer();
  void HandleMouse(const SDL_Event& event);
  void HandleFinger(const SDL_TouchFingerEvent& event);
  void HandleStick(const SDL_ControllerAxisEvent& event);
  void HandleAccelerometer(const SDL_SensorEvent& event);
  void FeedKeys(InputDevice device);
  Vec2 ToPixels(Vec2 fractionFromTopLeft) const;
  Vec2 MouseToPixels(int x, int y) const;

  SDL_Window& window;
  std::map<SDL_JoystickID, std::unique_ptr<SDL_GameController, void (*)(SDL_GameController*)>> gamepads;
  std::unique_ptr<SDL_Sensor, void (*)(SDL_Sensor*)> accelerometer{nullptr, SDL_SensorClose};
  std::map<SDL_FingerID, int> fingers;
  std::bitset<SDL_NUM_SCANCODES> keyboard;
  std::bitset<SDL_CONTROLLER_BUTTON_MAX> buttons;
  std::bitset<kKeyCount> stickKeys;
  std::bitset<kKeyCount> fedKeys;
};

}  // namespace engine
