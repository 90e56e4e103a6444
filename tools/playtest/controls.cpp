/*
 * Presses and releases the game's controls by path, with a single simulated finger. Hold lifts the
 * finger, finds the control, scrolls to it if need be and touches its centre. Release looks the
 * finger up among the current touches, so no record of it is kept here. PrintControls lists what
 * can be pressed.
 */
#include "controls.h"

#include <fmt/core.h>

#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "engine/ui/ui.h"
#include "members.h"
#include "session.h"

namespace playtest {

using namespace engine;

namespace {

constexpr int kFinger = 0;

/// Of the controls at that path, one that can be pressed if there is any.
Ref<Control> FindControl(const std::string& path) {
  Ref<Control> found;
  for (const Ref<Control>& control : Scene::FindAll<Control>()) {
    if (!control->Object().PathEndsWith(path)) continue;
    if (Ui::CanPress(*control)) return control;
    // Kept as second best, so that Hold can scroll to it or tell why it cannot be pressed.
    if (!found) found = control;
  }
  if (found) return found;
  // Throws by itself when no object has this path; past this line the object exists but gave no
  // control.
  const SceneObject& object = RequireObject(path);
  throw Failure(object.Path() + (object.IsActiveInScene() ? " is not a control" : " is not active"));
}

std::string WhyNotPressable(const Control& control) {
  if (!control.TakesInput()) return "it takes no input now";
  const UiElement* hit = Ui::ElementAt(control.ScreenBounds().Center());
  return "the finger would land on " + (hit ? hit->Object().Path() : "nothing");
}

}  // namespace

void Hold(Session& session, const std::string& path) {
  Release(session);
  if (const Ref<Control> control = FindControl(path); !Ui::CanPress(*control)) {
    Ui::ScrollIntoView(*control);
    // Lets the scroll take effect before the control is judged again. It is also looked up anew
    // below, since the scene may have changed in that frame.
    session.RunFrame();
  }
  const Control& control = *FindControl(path);
  if (!Ui::CanPress(control)) {
    throw Failure(fmt::format("cannot press {}: {}", control.Object().Path(), WhyNotPressable(control)));
  }
  session.Feed(TouchEvent{kFinger, TouchPhase::Began, control.ScreenBounds().Center()});
}

void Release(Session& session) {
  const auto touches = Input::Touches();
  const auto finger = std::ranges::find(touches, kFinger, &Touch::id);
  // With no finger down nothing is fed, so Hold can call this every time.
  if (finger != touches.end() && !finger->IsOver())
    session.Feed(TouchEvent{kFinger, TouchPhase::Ended, finger->position});
}

void PrintControls() {
  for (const Control* control : Ui::PressableControls()) {
    const Ref<Label> label = control->Object().GetInChildren<Label>();
    std::string text = label ? label->Text() : "";
    std::ranges::replace(text, '\n', ' ');
    const Rect bounds = control->ScreenBounds();
    fmt::print("{} \"{}\" {:.0f} {:.0f} {:.0f} {:.0f}\n", control->Object().Path(), text, bounds.min.x, bounds.min.y,
               bounds.Size().x, bounds.Size().y);
  }
}

}  // namespace playtest
