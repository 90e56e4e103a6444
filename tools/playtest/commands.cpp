/*
 * Carries out script lines against a running game. A line's command word picks a row of kCommands,
 * FindCommand checks the number of arguments against that row's usage text, and the row's function
 * then does the work, through the session or by handing on to controls, members, queries or the
 * monkey. These functions rely on that check and index the arguments without testing their count.
 * An unknown name ends in a ScriptError, an expectation that does not hold in a Failure.
 */
#include "commands.h"

#include <fmt/core.h>

#include <cstdio>

#include "controls.h"
#include "device/settings.h"
#include "engine/base/text.h"
#include "engine/input/input.h"
#include "engine/runtime/runtime.h"
#include "engine/storage/data_folder.h"
#include "engine/time/time.h"
#include "members.h"
#include "monkey.h"
#include "queries.h"
#include "session.h"

namespace playtest {

using namespace engine;

namespace {

constexpr std::pair<std::string_view, Key> kKeys[] = {
    {"back", Key::Back},     {"left", Key::Left},   {"right", Key::Right}, {"up", Key::Up}, {"down", Key::Down},
    {"submit", Key::Submit}, {"space", Key::Space}, {"1", Key::One},       {"2", Key::Two}, {"3", Key::Three},
};
constexpr std::pair<std::string_view, bool> kKeyStates[] = {{"down", true}, {"up", false}};
constexpr std::pair<std::string_view, TouchPhase> kPhases[] = {
    {"began", TouchPhase::Began}, {"moved", TouchPhase::Moved}, {"ended", TouchPhase::Ended}};

// Looks a word up in a table of names. The names passed on the way are gathered for the error,
// which is thus given the whole table when nothing matches.
template <class T, std::size_t Count>
T Choose(std::string_view what, const std::pair<std::string_view, T> (&choices)[Count], const std::string& word) {
  std::vector<std::string> names;
  for (const auto& [name, value] : choices) {
    if (name == word) return value;
    names.emplace_back(name);
  }
  throw ScriptError(UnknownName(what, word, names));
}

/// Runs frames until the last three words of the line hold.
void Await(Session& session, const Line& line, float seconds) {
  // `expect` has three arguments and `until` has four, with the seconds in front, so counting from
  // the end suits both.
  const auto words = std::span(line.arguments).last<3>();
  const double end = session.Now() + seconds;
  for (;;) {
    const std::string actual = ReadQuery(session, words[0]);
    // The test comes before the deadline, so a value that comes right on the last frame still
    // passes. `expect` gives 0 seconds, which makes `end` the present time.
    if (Compare(actual, words[1], words[2])) return;
    if (HasReached(session.Now(), end)) {
      const std::string waited = seconds > 0 ? fmt::format(" within {} s", seconds) : "";
      throw Failure(fmt::format("expected {} {} {}{}, but it is {}", words[0], words[1], words[2], waited, actual));
    }
    session.RunFrame();
  }
}

void RunFrames(Session& session, const Line& line) {
  for (int left = line.Count(0); left > 0; --left) session.RunFrame();
}

void Tap(Session& session, const Line& line) {
  Hold(session, line.arguments[0]);
  Release(session);
}

template <InputDevice Device>
void PressKey(Session& session, const Line& line) {
  const Key key = Choose("key", kKeys, line.arguments[0]);
  // `key space` feeds a press and a release at once; `key left down` feeds the press alone and
  // leaves the release to a later `key left up`.
  if (line.arguments.size() == 2) {
    session.Feed(KeyEvent{key, Choose("key state", kKeyStates, line.arguments[1]), Device});
  } else {
    session.Feed(KeyEvent{key, true, Device});
    session.Feed(KeyEvent{key, false, Device});
  }
}

void MoveFinger(Session& session, const Line& line) {
  const TouchPhase phase = Choose("phase", kPhases, line.arguments[1]);
  // Id 0 is the finger that `hold` uses, so a touch with that id is also ended by `release`.
  session.Feed(TouchEvent{line.Count(0), phase, {line.Number(2), line.Number(3)}});
}

void SetFocus(Session& session, const Line& line) {
  Runtime::SetWindowFocus(line.IsOn(0));
  session.RunFrame();
}

void Call(Session&, const Line& line) {
  // A missing argument is passed as nullopt, which CallMethod tells apart from an empty text.
  CallMethod(line.arguments[0], line.arguments.size() == 2 ? std::optional(line.arguments[1]) : std::nullopt);
}

[[noreturn]] void Kill(Session&, const Line&) {
  // quick_exit runs neither destructors nor atexit handlers, so the launch ends without
  // Session::Quit. It need not flush open streams either, hence the flush first. The exit code is
  // that of success, so a script with further launches goes on to the next.
  std::fflush(nullptr);
  std::quick_exit(EXIT_SUCCESS);
}

struct Command {
  /// The command and its arguments, with those that may be left out in brackets.
  std::string_view usage;
  // A plain function pointer, so the lambdas in the table cannot capture anything.
  void (*run)(Session& session, const Line& line);
};

void CopyIntoDataFolder(Session&, const Line& line) {
  const std::filesystem::path from = line.arguments[0];
  std::error_code error;
  // A bare name such as `save.dat` is looked for in the data folder; `./save.dat` has a parent
  // path and is taken from the working folder. An existing target is overwritten.
  std::filesystem::copy_file(from.has_parent_path() ? from : DataFolder::Path() / from,
                             DataFolder::Path() / line.arguments[1], std::filesystem::copy_options::overwrite_existing,
                             error);
  if (error) throw ScriptError(fmt::format("cannot copy {}: {}", from.string(), error.message()));
}

constexpr Command kCommands[] = {
    {"wait SECONDS", [](Session& session, const Line& line) { session.RunFor(line.Seconds(0)); }},
    {"frames COUNT", RunFrames},
    {"expect QUERY OP VALUE", [](Session& session, const Line& line) { Await(session, line, 0); }},
    {"until SECONDS QUERY OP VALUE", [](Session& session, const Line& line) { Await(session, line, line.Seconds(0)); }},
    {"print QUERY",
     [](Session& session, const Line& line) { fmt::print("{}\n", ReadQuery(session, line.arguments[0])); }},
    {"tap PATH", Tap},
    {"hold PATH", [](Session& session, const Line& line) { Hold(session, line.arguments[0]); }},
    {"release", [](Session& session, const Line&) { Release(session); }},
    {"controls", [](Session&, const Line&) { PrintControls(); }},
    {"monkey SECONDS", [](Session& session, const Line& line) { RunMonkey(session, line.Seconds(0)); }},
    {"key NAME [down|up]", PressKey<InputDevice::Keyboard>},
    {"pad NAME [down|up]", PressKey<InputDevice::Gamepad>},
    {"touch ID began|moved|ended X Y", MoveFinger},
    {"tilt X", [](Session& session, const Line& line) { session.Feed(TiltEvent{line.Number(0)}); }},
    {"focus on|off", SetFocus},
    {"clock MINUTES", [](Session&, const Line& line) { Calendar::Advance(line.Number(0) * 60.0); }},
    {"device KEY VALUE",
     [](Session&, const Line& line) { device::Settings::Current().Set(line.arguments[0], line.arguments[1]); }},
    {"call Class.Method [ARGUMENT]", Call},
    {"set QUERY VALUE", [](Session&, const Line& line) { WriteQuery(line.arguments[0], line.arguments[1]); }},
    {"autopilot on|off", [](Session& session, const Line& line) { session.SetAutopilot(line.IsOn(0)); }},
    {"watchdog on|off", [](Session& session, const Line& line) { session.SetWatchdog(line.IsOn(0)); }},
    {"shot FILE.png",
     [](Session& session, const Line& line) { session.Screen().Capture().SavePng(line.arguments[0]); }},
    {"draw on|off", [](Session& session, const Line& line) { session.DrawEveryFrame(line.IsOn(0)); }},
    {"stats", [](Session& session, const Line&) { fmt::print("{}\n", session.TakeStats()); }},
    {"copy FILE NAME", CopyIntoDataFolder},
    {"kill", Kill},
};

const Command& FindCommand(const Line& line) {
  std::vector<std::string> names;
  for (const Command& command : kCommands) {
    const std::vector<std::string_view> words = Split(command.usage, ' ');
    names.emplace_back(words.front());
    if (words.front() != line.command) continue;

    // The usage text is also the grammar. In `key NAME [down|up]` the three words allow at most 2
    // arguments, and the one bracket lowers the least to 1, so an optional argument must be
    // written without spaces.
    const auto most = std::ssize(words) - 1;
    const auto least = most - std::ranges::count(command.usage, '[');
    const auto given = std::ssize(line.arguments);
    if (given < least || given > most) throw ScriptError(fmt::format("write it as: {}", command.usage));
    return command;
  }
  throw ScriptError(UnknownName("command", line.command, names));
}

}  // namespace

// Covers the command's name and the number of its arguments; an unknown key name, for one, is
// found only when the line runs.
void CheckCommand(const Line& line) { FindCommand(line); }

void RunCommand(Session& session, const Line& line) {
  FindCommand(line).run(session, line);
  // Done after each command, so that an error in the log is reported against the line during which
  // it appeared.
  session.GameLog().RequireNoError();
}

}  // namespace playtest
