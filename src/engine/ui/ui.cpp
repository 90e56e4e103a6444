/*
 * Drives the canvases through one layout, one focus and one set of pointers, shared by the static
 * methods. ProcessInput lets buttons claim their keys, settles the focus, and then either runs an
 * active input module or tries update, move and submit in turn before the pointers. Layout
 * refreshes the placements that hit tests and drawing read. Draw prefetches first and then paints
 * the elements in layout order.
 */
#include "engine/ui/ui.h"

#include <array>
#include <utility>

#include "engine/input/input.h"
#include "engine/render/painter.h"
#include "engine/runtime/app.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_layout.h"
#include "engine/ui/focus.h"
#include "engine/ui/input_module.h"
#include "engine/ui/pointers.h"
#include "engine/ui/scroll_view.h"

namespace engine {
namespace {

constexpr double kFirstRepeatDelay = 0.45;
constexpr double kRepeatDelay = 0.16;
constexpr std::array<std::pair<Key, Vec2>, 4> kArrows{
    {{Key::Left, {-1, 0}}, {Key::Right, {1, 0}}, {Key::Up, {0, 1}}, {Key::Down, {0, -1}}}};

CanvasLayout layout;
std::vector<Ref<SceneObject>> prefetchRoots;
Pointers pointers;
Focus focus(layout);

/// In this frame: a button has claimed the keys; the focus has only just appeared.
bool keysClaimed = false;
bool focusIsNew = false;
/// The arrow that is held for moving, and when it moves again.
std::optional<Key> repeatingKey;
double repeatAt = 0;

// An arrow held from second 10 moves at 10, at 10.45 and then about every 0.16 seconds. A newly
// pressed arrow takes over the repeating, and letting it go does not hand it back to an older one
// still held.
std::optional<Vec2> TakeMove() {
  for (const auto& [key, direction] : kArrows) {
    if (Input::WasPressed(key)) {
      repeatingKey = key;
      repeatAt = Time::RealNow() + kFirstRepeatDelay;
      return direction;
    }
    if (repeatingKey == key && Input::IsHeld(key) && Time::RealNow() >= repeatAt) {
      // Counted from now and not from the time that was due, so a long frame gives one move and
      // not several.
      repeatAt = Time::RealNow() + kRepeatDelay;
      return direction;
    }
  }
  return std::nullopt;
}

bool HasFreshPress() {
  for (std::size_t key = 0; key < kKeyCount; ++key) {
    if (Input::WasPressed(static_cast<Key>(key))) return true;
  }
  return std::ranges::count(Input::Touches(), TouchPhase::Began, &Touch::phase) > 0;
}

void FollowNamedKeys() {
  keysClaimed = false;
  // `|=` does not short-circuit, so the buttons after the first claim still follow their keys.
  Button::withKeys.ForEach([](Button& button) { keysClaimed |= button.FollowKeys(); });
  // Without this, an arrow that a button has claimed could go on repeating as a move.
  if (keysClaimed) repeatingKey.reset();
}

/// Lets the keys read a list that has no control to move to.
void PageLists(Vec2 direction) {
  for (const Ref<UiElement>& element : layout.Elements()) {
    auto* list = dynamic_cast<ScrollView*>(element.Pointer());
    const UiElement* cover = list ? layout.ElementAt(list->ScreenBounds().Center()) : nullptr;
    // The list pages only if what lies on top at its centre hands its drags to it, so a list under
    // another panel stays still.
    if (cover && cover->Placed().dragTaker == element) list->Page(direction);
  }
}

}  // namespace

void Ui::ProcessInput() {
  // Controls may have come or gone at the end of the last frame, after its layout.
  if (HasFreshPress()) layout.Run(App::ScreenSize());
  FollowNamedKeys();
  // Comes after the buttons have followed their keys, and before SendMove and SendSubmit, which
  // read `focusIsNew`.
  focusIsNew = IsNavigating() && focus.Settle();

  bool isProcessed = false;
  InputModule::active.ForEach([&](InputModule& module) {
    // The first active module sets the flag and runs; the later ones find it set. It replaces the
    // default steps below and can call them itself.
    if (!std::exchange(isProcessed, true)) module.Process();
  });
  if (isProcessed) return;
  // One event a frame at most: an update that is used holds back the move, and a move the submit.
  // Pointers are handled in either case.
  if (!SendUpdate() && !SendMove()) SendSubmit();
  ProcessPointers();
}

void Ui::Layout(Ref<SceneObject> onlyInput) {
  layout.onlyInput = onlyInput;
  layout.Run(App::ScreenSize());
}

void Ui::PrefetchBelow(SceneObject& root) { prefetchRoots.emplace_back(&root); }

void Ui::Draw(Painter& painter) {
  // The exchange empties the list before the work starts, so each request serves one draw and any
  // made meanwhile waits for the next.
  for (const Ref<SceneObject>& root : std::exchange(prefetchRoots, {})) {
    if (!root) continue;
    CanvasLayout hidden;
    hidden.RunHidden(*root, App::ScreenSize());
    for (const Ref<UiElement>& element : hidden.Elements()) element->Prefetch();
  }
  // An element may have left the scene since the layout listed it, so the reference is tested
  // before its placement is read.
  const auto shown = [](const Ref<UiElement>& element) { return element && element->Placed().opacity > 0; };
  for (const Ref<UiElement>& element : layout.Elements()) {
    if (shown(element)) element->Prefetch();
  }
  painter.Begin(App::ScreenSize());
  for (const Ref<UiElement>& element : layout.Elements()) {
    if (!shown(element)) continue;
    const Placement& placed = element->Placed();
    painter.SetTransform(placed.toPixels);
    painter.SetClip(placed.clip);
    painter.SetOpacity(placed.opacity);
    painter.SetDullness(placed.dullness);
    element->Draw(painter);
  }
  painter.Finish();
}

void Ui::Reset() {
  layout = {};
  prefetchRoots.clear();
  pointers = {};
  focus = Focus(layout);
  repeatingKey.reset();
}

// Claimed keys count as a used update: the focused control gets none, and ProcessInput goes on to
// neither move nor submit.
bool Ui::SendUpdate() { return keysClaimed || (Selected() && Selected()->OnFocusedUpdate()); }

bool Ui::SendMove() {
  const std::optional<Vec2> direction = TakeMove();
  if (!direction) return false;
  // The key that makes the focus appear does not also move it.
  if (focusIsNew) return true;
  focus.Keep();
  Control* control = Selected();
  // The focused control may use the direction itself, as a slider can; otherwise the focus moves,
  // and failing that the lists page.
  if (control && focus.CanReach(*control) && control->OnMove(*direction)) return true;
  if (!focus.Move(*direction)) PageLists(*direction);
  return true;
}

bool Ui::SendSubmit() {
  Control* control = Selected();
  if (!Input::WasPressed(Key::Submit) || !control || !focus.CanReach(*control)) return false;
  // A press that has only just brought up the focus does not also submit, unless the control wants
  // the first focus.
  if (focusIsNew && !control->WantsFirstFocus()) return false;
  focus.Keep();
  Guarded(*control, [&] { control->Submit(); });
  return true;
}

void Ui::ProcessPointers() { pointers.Process(layout); }

Control* Ui::Selected() { return focus.Selected(); }

void Ui::Select(Control* control) { focus.Select(control); }

void Ui::Forget(Control& control) { focus.Forget(control); }

bool Ui::IsNavigating() { return Input::LastDevice() != InputDevice::Pointer; }

UiElement* Ui::ElementAt(Vec2 pixel) { return layout.ElementAt(pixel); }

bool Ui::CanPress(const Control& control) {
  return control.TakesInput() && ElementAt(control.ScreenBounds().Center()) == &control;
}

std::vector<Control*> Ui::PressableControls() {
  std::vector<Control*> controls;
  for (const Ref<UiElement>& element : layout.Elements()) {
    Control* control = element ? element->AsControl() : nullptr;
    if (control && CanPress(*control)) controls.push_back(control);
  }
  return controls;
}

void Ui::ScrollIntoView(const Control& control) {
  auto* list = dynamic_cast<ScrollView*>(control.Placed().dragTaker.Pointer());
  if (!list) return;
  list->Reveal(control.ScreenBounds());
  // Reveal scrolls after the layout has run, so the placements are worked out again for callers
  // that read them next.
  layout.Run(App::ScreenSize());
}

}  // namespace engine
