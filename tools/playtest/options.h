#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/math.h"
#include "engine/time/calendar.h"
#include "script.h"

namespace playtest {

struct Options {
  using Settings = std::vector<std::pair<std::string, std::string>>;

  /// Lays these options over the present ones; throws a `ScriptError` for a bad one. `--help` ends the program.
  void Apply(const Words& words);

  std::string script;
  std::string dataFolder;
  Settings prefs;
  Settings device;
  std::uint64_t seed = 1;
  engine::DateTime now{2025, 3, 3, 12, 0, 0};
  engine::Vec2 size{1280, 720};
  bool debugBuild = false;
  std::string content;
  std::string scene;
  std::string recording;
};

}  // namespace playtest
