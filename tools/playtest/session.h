#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "app/game.h"
#include "autopilot/autopilot.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/platform/gl_context.h"
#include "engine/runtime/display.h"
#include "options.h"
#include "stats.h"
#include "watchdog.h"

namespace playtest {

/// Stores `1` as an int, `1.0` as a float and anything else as text.
void StorePref(const std::string& key, const std::string& text);

/// Keeps the game's log lines for as long as it lives.
class LogRecord {
 public:
  LogRecord();
  ~LogRecord();

  int CountLinesWith(const std::string& text) const;
  /// Throws a `Failure` when an error has been logged.
  void RequireNoError() const;

 private:
  mutable std::mutex lock;
  std::vector<std::string> lines;
  std::string firstError;
};

/// One launch of the game on the simulated clock.
class Session {
 public:
  explicit Session(const Options& options);

  /// Once the game has quit, only time passes.
  void RunFrame();
  void RunFor(float seconds);
  /// Gives the game an input, and the frame in which it sees it.
  void Feed(const engine::InputEvent& event);
  /// Real seconds of the simulated clock since the launch; they also pass while the game is suspended.
  double Now() const { return now; }
  void Quit();
  bool HasQuit() const { return quit; }
  /// Meanwhile the game's own wish to quit is ignored.
  void RefuseToQuit(bool on) { refusesToQuit = on; }

  /// Made at its first use: most scripts never draw.
  engine::Display& Screen();
  void DrawEveryFrame(bool on) { drawsEveryFrame = on; }

  void SetAutopilot(bool on);
  bool HasAutopilot() const { return autopilot.has_value(); }
  void SetWatchdog(bool on);

  const LogRecord& GameLog() const { return log; }
  /// Chance for the script's own use, which leaves the game's random numbers alone.
  engine::RandomStream& Chance() { return chance; }
  /// The figures since they were last taken.
  std::string TakeStats();

 private:
  void MeasureDrawing();
  double MeasureFloor();

  LogRecord log;
  std::optional<engine::OffscreenContext> context;
  dravik::Game game;
  std::optional<engine::Display> display;
  std::optional<Autopilot> autopilot;
  std::optional<Watchdog> watchdog;
  engine::RandomStream chance;
  Stats stats;
  double now = 0;
  bool drawsEveryFrame = false;
  bool refusesToQuit = false;
  bool quit = false;
};

}  // namespace playtest
