/*
 * Turns command-line words into the fields of Options. Apply builds a parser that writes straight
 * into the object, so a field whose option is not given keeps its value, while preferences and
 * device settings add up over several calls. The helpers check pairs, dates and sizes while the
 * parser runs, and what it refuses comes out as a ScriptError.
 */
#include "options.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "engine/base/text.h"

namespace playtest {
namespace {

constexpr int kLargestSide = 8192;

void AddSettings(CLI::App& parser, const std::string& name, Options::Settings& settings, const std::string& help) {
  // Runs during the parse, after AddSettings has returned, so it holds its own copy of the name;
  // the settings must outlive the parser.
  const auto add = [&settings, name](const Words& pairs) {
    for (const std::string& pair : pairs) {
      const std::size_t equals = pair.find('=');
      // Only the first = splits: a=b=c stores b=c under a, and a= stores an empty text. An empty
      // key is refused.
      if (equals == 0 || equals == std::string::npos) throw CLI::ValidationError(name, "write it as KEY=VALUE");
      settings.emplace_back(pair.substr(0, equals), pair.substr(equals + 1));
    }
  };
  // Takes one pair each time the option is given, so a word after it can still be the script.
  parser.add_option_function<Words>(name, add, help)->type_name("KEY=VALUE")->allow_extra_args(false);
}

engine::DateTime ParseNow(const std::string& text) {
  if (const auto now = engine::DateTime::Parse(text)) return *now;
  throw CLI::ValidationError("--now", "write it as \"yyyy-MM-dd HH:mm:ss\"");
}

engine::Vec2 ParseSize(const std::string& text) {
  const auto sides = engine::Split(text, 'x');
  const auto side = [&sides](std::size_t index) {
    // Anything but two parts counts as 0 and so fails the range check below.
    const int pixels = sides.size() == 2 ? engine::ParseInt(sides[index]).value_or(0) : 0;
    if (pixels < 1 || pixels > kLargestSide) throw CLI::ValidationError("--size", "write it as 1280x720");
    return pixels;
  };
  return {side(0), side(1)};
}

}  // namespace

void Options::Apply(const Words& words) {
  CLI::App parser("Plays the game from a script, on a simulated clock. See docs/playtest.md.", "playtest");
  parser.add_option("SCRIPT", script, "The script; - reads standard input");
  parser.add_option("--data-dir", dataFolder, "Saved state; by default a fresh temporary folder")->type_name("DIR");
  AddSettings(parser, "--pref", prefs, "Store a preference before launch");
  AddSettings(parser, "--device", device, "Change a device setting");
  parser.add_option("--seed", seed, "Seed of the random numbers")->type_name("N");
  parser.add_option_function<std::string>(
      "--now", [this](const std::string& text) { now = ParseNow(text); }, "Date and time, \"yyyy-MM-dd HH:mm:ss\"");
  parser.add_option_function<std::string>(
      "--size", [this](const std::string& text) { size = ParseSize(text); }, "Screen size, WxH");
  parser.add_flag("--debug-build", debugBuild, "Behave as a debug build");
  parser.add_option("--content", content, "Another content folder")->check(CLI::ExistingDirectory);
  parser.add_option("--scene", scene, "A scene file to start in place of the loader")->check(CLI::ExistingFile);
  parser.add_option("--audio", recording, "Record the mix")->type_name("FILE.wav");

  try {
    // The parser takes its words last first.
    Words reversed(words.rbegin(), words.rend());
    parser.parse(reversed);
  } catch (const CLI::Success& request) {
    // Success is a kind of ParseError too, so it has to be caught first, or --help would be
    // reported as an error.
    std::exit(parser.exit(request));
  } catch (const CLI::ParseError& error) {
    throw ScriptError(fmt::format("playtest: {}", error.what()));
  }
}

}  // namespace playtest
