#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace engine {

class Control;
class Painter;
class UiElement;

/// All canvases together: their layout, their input and their picture. Only drawing needs OpenGL.
class Ui {
 public:
  static void ProcessInput();
  /// Given `onlyInput`, the canvases outside that object take no input until the next layout.
  static void Layout(Ref<SceneObject> onlyInput = {});
  /// Paints the last layout over the bound framebuffer.
  static void Draw(Painter& painter);
  /// Has the next drawn frame start the pictures of the hidden canvases below, so that a display which first shows in
  /// the middle of a run finds them made.
  static void PrefetchBelow(SceneObject& root);
  static void Reset();

  /// The steps of `ProcessInput`, for an input module. The first three answer whether their event was used.
  static bool SendUpdate();
  static bool SendMove();
  static bool SendSubmit();
  static void ProcessPointers();

  /// The control that has the focus. While the player uses the keys, one that can be reached always has it.
  static Control* Selected();
  static void Select(Control* control);
  /// Takes the focus from a control that is going out of the scene.
  static void Forget(Control& control);
  /// Whether the player's last input came from keys and not from a pointer.
  static bool IsNavigating();

  /// The topmost element that catches the pointer at this pixel.
  static UiElement* ElementAt(Vec2 pixel);
  /// Whether the control takes input and a finger on its centre would land on it.
  static bool CanPress(const Control& control);
  static std::vector<Control*> PressableControls();
  /// Scrolls the view that holds the control, if any, until the control shows.
  static void ScrollIntoView(const Control& control);
};

}  // namespace engine
