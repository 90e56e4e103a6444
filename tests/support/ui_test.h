/*
 * Feeds touches and keys to a scene and runs a frame after each event, with input, tweens,
 * animations and layout stepped inside that frame.
 */
#pragma once

#include "engine/animation/animations.h"
#include "engine/input/input.h"
#include "engine/runtime/app.h"
#include "engine/runtime/engine_types.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_rect.h"
#include "support/scene_test.h"

namespace engine {

/// A scene whose canvases are laid out and take input.
class UiTest : public SceneTest {
 protected:
  UiTest() { RegisterEngineTypes(); }
  ~UiTest() override {
    // This runs before the base destructor clears the scene. The screen size is shared by all
    // tests, so it is put back too.
    Input::Reset();
    Ui::Reset();
    App::SetScreenSize({1280, 720});
  }

  template <class T>
  static T& ComponentAt(std::string_view path) {
    return *At(path).Get<T>();
  }
  static Rect BoundsOf(std::string_view path) { return ComponentAt<UiRect>(path).ScreenBounds(); }

  void Finger(TouchPhase phase, Vec2 position) {
    Input::Feed(TouchEvent{.phase = phase, .position = position});
    Frames(1);
  }
  void Tap(std::string_view path) {
    // The centre is read once, so the finger lifts where it went down even if the press moves or
    // scales the element.
    const Vec2 center = BoundsOf(path).Center();
    Finger(TouchPhase::Began, center);
    Finger(TouchPhase::Ended, center);
  }
  void SetKey(Key key, bool down) {
    Input::Feed(KeyEvent{.key = key, .down = down});
    Frames(1);
  }
  void Press(Key key) {
    SetKey(key, true);
    SetKey(key, false);
  }

 private:
  void StepSystems() override {
    // Input is processed before the layout, so a finger meets the bounds that earlier frames left.
    // Layout comes last to take in what tweens and animations changed.
    Input::BeginFrame(kFrameSeconds);
    Ui::ProcessInput();
    Tweens::Step();
    Animations::Step();
    Ui::Layout();
  }
};

}  // namespace engine
