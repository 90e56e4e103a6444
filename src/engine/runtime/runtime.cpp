/*
 * Drives the program one frame at a time: posted answers run first, then the focus is settled, and
 * the result selects a full game frame, an overlay frame or neither, with audio updated in each
 * case. windowFocus changes at once, while gameFocus follows at the start of the next frame, so
 * the game never loses the focus halfway through one. Only the queue of answers is locked; the
 * rest belongs to the thread that runs the frames.
 */
#include "engine/runtime/runtime.h"

#include <mutex>
#include <vector>

#include "engine/animation/animations.h"
#include "engine/audio/audio.h"
#include "engine/content/asset.h"
#include "engine/content/project.h"
#include "engine/content/scene_loader.h"
#include "engine/input/input.h"
#include "engine/particles/particles.h"
#include "engine/physics/physics.h"
#include "engine/runtime/app.h"
#include "engine/runtime/engine_types.h"
#include "engine/runtime/overlay.h"
#include "engine/scene/scene.h"
#include "engine/storage/prefs.h"
#include "engine/time/time.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui.h"

namespace engine {
namespace {

bool windowFocus = true;
bool gameFocus = true;
std::mutex answersLock;
std::vector<std::function<void()>> answers;

// Swaps the queue out under the lock so that the answers run without it: one that calls Post does
// not deadlock, and its new answer waits for the next frame.
std::vector<std::function<void()>> TakeAnswers() {
  const std::lock_guard lock(answersLock);
  return std::exchange(answers, {});
}

void ReportFocus() {
  const bool focused = windowFocus && Overlay::Topmost() == nullptr;
  if (focused == gameFocus) return;
  gameFocus = focused;
  if (!focused) Input::ReleaseAll();
  Audio::SetFocus(focused);
  Scene::NotifyFocus(focused);
  // Saved after the notice, so that what the game writes to Prefs on losing the focus is included.
  if (!focused) Prefs::Save();
}

void RunGameFrame(float realSeconds, const std::function<void()>& draw) {
  SceneLoader::Advance();
  Time::Advance(realSeconds);
  Input::BeginFrame(Time::RealDelta());
  Ui::ProcessInput();

  Scene::RunStarts();
  while (Time::TakePhysicsStep()) {
    Scene::RunPhysicsStep();
    Physics::Step();
    Scene::RunPhysicsRoutines();
  }
  Scene::RunFrame();
  Scene::RunScheduledCallsAndRoutines();
  Tweens::Step();
  Animations::Step();

  // Follows tweens and animations, so late-frame code can build on the values they set in this
  // frame.
  Scene::RunLateFrame();
  Particles::Update();
  Ui::Layout();
  if (draw) draw();

  Scene::EndFrame();
  Prefs::EndFrame();
}

void RunOverlayFrame(Overlay& overlay, float realSeconds, const std::function<void()>& draw) {
  // Time::Advance does not run in an overlay frame, so its length is capped here.
  const float seconds = std::min(realSeconds, Time::kLongestFrame);
  Input::BeginFrame(seconds);
  // The overlay is laid out before input is processed, as it may have appeared only since the last
  // layout.
  Ui::Layout(overlay.Object());
  Ui::ProcessInput();
  // The input handled just above may have closed the overlay.
  if (overlay.IsActiveAndEnabled()) Guarded(overlay, [&] { overlay.OnOverlayFrame(seconds); });
  Ui::Layout();
  if (draw) draw();
}

}  // namespace

void Runtime::Prepare() {
  RegisterEngineTypes();
  Physics::Reset(ContactTable(Project::File()));
}

void Runtime::Frame(float realSeconds, const std::function<void()>& draw) {
  for (const auto& answer : TakeAnswers()) answer();
  ReportFocus();
  if (gameFocus) {
    RunGameFrame(realSeconds, draw);
  } else if (windowFocus && Overlay::Topmost() != nullptr) {
    RunOverlayFrame(*Overlay::Topmost(), realSeconds, draw);
  }
  Audio::Update(realSeconds);
}

void Runtime::SetWindowFocus(bool focused) {
  if (windowFocus != focused) Input::ReleaseAll();
  windowFocus = focused;
}

bool Runtime::HasFocus() { return gameFocus; }

void Runtime::Post(std::function<void()> answer) {
  const std::lock_guard lock(answersLock);
  answers.push_back(std::move(answer));
}

void Runtime::Quit() {
  Scene::NotifyQuit();
  Prefs::Save();
}

void Runtime::Reset() {
  SceneLoader::Cancel();
  Scene::Clear();
  Ui::Reset();
  AssetCache::Clear();
  // The result is dropped on purpose: answers meant for the old scene must not run in the next
  // one.
  TakeAnswers();
  Input::Reset();
  Time::Reset();
  App::CancelQuit();
  windowFocus = true;
  gameFocus = true;
  Audio::SetFocus(true);
}

}  // namespace engine
