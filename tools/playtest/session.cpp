/*
 * Runs one launch of the game on a simulated clock. The constructor applies the options and starts
 * the game; after that RunFrame does the work, and RunFor and Feed go through it. A frame moves
 * the clock, lets the autopilot act, runs and measures the game, then deals with quitting, logged
 * errors and the watchdog. LogRecord collects the log lines meanwhile, and a logged error surfaces
 * as a Failure at the end of the frame.
 */
#include "session.h"

#include "allocations.h"
#include "device/device.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/content/content.h"
#include "engine/runtime/app.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scene.h"
#include "engine/storage/prefs.h"
#include "engine/time/time.h"

namespace playtest {

using namespace engine;

namespace {

constexpr int kFloorSamples = 31;

std::size_t CountObjects() {
  std::size_t count = 0;
  Scene::Top().Search(Include::Inactive, [&count](SceneObject& object) {
    // Counts an object through its parent.
    count += object.ChildCount();
    return false;
  });
  return count;
}

}  // namespace

void StorePref(const std::string& key, const std::string& text) {
  // The int comes first, since "1" would pass as a float too.
  if (const auto whole = ParseInt(text)) {
    Prefs::SetInt(key, *whole);
  } else if (const auto number = ParseFloat(text)) {
    Prefs::SetFloat(key, *number);
  } else {
    Prefs::SetString(key, text);
  }
}

LogRecord::LogRecord() {
  Log::Observe([this](LogLevel level, std::string_view line) {
    // Lines may come from other threads, so the readers below take the same lock.
    const std::lock_guard guard(lock);
    lines.emplace_back(line);
    if (level == LogLevel::Error && firstError.empty()) firstError = line;
  });
}

// The observer holds a pointer to this record and must be gone before it is.
LogRecord::~LogRecord() { Log::Observe({}); }

int LogRecord::CountLinesWith(const std::string& text) const {
  const std::lock_guard guard(lock);
  return static_cast<int>(std::ranges::count_if(lines, [&](const auto& line) { return line.find(text) != line.npos; }));
}

void LogRecord::RequireNoError() const {
  const std::lock_guard guard(lock);
  if (!firstError.empty()) throw Failure("the game logged an error: " + firstError);
}

// The inverted seed gives the script a stream unlike the game's, yet one that repeats with the
// same seed.
Session::Session(const Options& options) : game(options.dataFolder), chance(~options.seed) {
  if (!options.content.empty()) Content::SetRoot(options.content);
  App::SetDebugBuild(options.debugBuild);
  App::SetScreenSize(options.size);
  Random::Seed(options.seed);
  Calendar::Simulate(options.now);
  for (const auto& [key, text] : options.prefs) StorePref(key, text);
  Prefs::Save();
  if (!options.recording.empty()) Audio::OpenRecording(options.recording);

  // Comes last, so that the first scene already finds the seed, the date and the preferences in
  // place.
  game.Start(options.scene, options.device);
}

void Session::RunFrame() {
  const double seconds = 1.0 / App::TargetFrameRate();
  // Time moves on even after the game has quit, or RunFor would loop forever.
  now += seconds;
  Calendar::Advance(seconds);
  if (quit) return;
  if (autopilot) autopilot->Drive();

  const std::int64_t allocationsBefore = AllocationCount();
  const Stopwatch stopwatch;
  Runtime::Frame(static_cast<float>(seconds));
  // Both figures are taken before AddFrame stores them, so the growth of its lists is not counted.
  stats.AddFrame(stopwatch.Microseconds(), static_cast<double>(AllocationCount() - allocationsBefore));
  if (drawsEveryFrame) MeasureDrawing();

  // Has to come before IsQuitting is asked, or the wish would still end the session.
  if (refusesToQuit) App::CancelQuit();
  // What the script reads next must not depend on how far the SDK's thread has got.
  device::Device::Current().publisher.AwaitListeners();
  if (App::IsQuitting()) Quit();
  log.RequireNoError();
  if (watchdog) watchdog->Check(seconds);
}

void Session::RunFor(float seconds) {
  const double end = now + seconds;
  while (!HasReached(now, end)) RunFrame();
}

void Session::Feed(const InputEvent& event) {
  Input::Feed(event);
  RunFrame();
}

void Session::Quit() {
  // The flag is set before the call, so a second Quit does nothing.
  if (!std::exchange(quit, true)) Runtime::Quit();
}

void Session::SetAutopilot(bool on) {
  // Reset first, so that switching it on again starts with a fresh one.
  autopilot.reset();
  if (on) autopilot.emplace();
}

void Session::SetWatchdog(bool on) {
  watchdog.reset();
  if (on) watchdog.emplace();
}

Display& Session::Screen() {
  if (!display) {
    // The context has to exist before the display that draws in it.
    context.emplace();
    display.emplace();
  }
  return *display;
}

void Session::MeasureDrawing() {
  // Fetched before the stopwatch starts, so making the display is not timed.
  Display& screen = Screen();
  const Stopwatch stopwatch;
  screen.DrawOffscreen();
  stats.AddDrawing(stopwatch.Milliseconds(), screen.Stats().drawCalls, screen.Stats().triangles);
}

double Session::MeasureFloor() {
  std::vector<double> times;
  for (int i = 0; i < kFloorSamples; ++i) {
    const Stopwatch stopwatch;
    Screen().DrawFloor();
    times.push_back(stopwatch.Milliseconds());
  }
  // The median, here the 16th of 31 sorted times, so a few slow ones do not matter.
  return Percentile(times, 50);
}

std::string Session::TakeStats() {
  // Without drawings the floor is left out, which also avoids making a display just for the
  // report.
  const std::optional<double> floor = stats.HasDrawings() ? std::optional(MeasureFloor()) : std::nullopt;
  return std::exchange(stats, {}).Report(CountObjects(), floor);
}

}  // namespace playtest
