#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace playtest {

/// The script asks for something that makes no sense.
class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The game did not do what the script expects.
class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

using Words = std::vector<std::string>;

struct Line {
  std::string place;  ///< "file:line"
  std::string command;
  Words arguments;

  /// These throw a `ScriptError` when the argument is something else.
  float Number(std::size_t index) const;
  float Seconds(std::size_t index) const;
  int Count(std::size_t index) const;
  bool IsOn(std::size_t index) const;
};

/// What one start of the game does.
struct Launch {
  Words options;
  std::vector<Line> lines;
};

/// A script with its includes filled in, cut into launches at each `relaunch`.
struct Script {
  /// "-" is standard input.
  static Script Read(const std::string& file);

  Words options;
  std::vector<Launch> launches;
};

}  // namespace playtest
