/*
 * Runs a playtest script and turns its outcome into an exit code: 0 for success, 1 for a Failure
 * or a crashed launch, 2 for other exceptions. Run reads the script, works out the options of each
 * launch and checks every line before the first launch starts. Launches then run in order until
 * one does not succeed, the last in this process and the earlier ones in forked children. If no
 * data folder is named, they are given a temporary one, which is removed at exit.
 */
#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "commands.h"
#include "options.h"
#include "session.h"

namespace playtest {
namespace {

constexpr int kFailed = 1;
constexpr int kBadInput = 2;

std::string temporaryFolder;

void RemoveTemporaryFolder() {
  std::error_code ignored;
  if (!temporaryFolder.empty()) std::filesystem::remove_all(temporaryFolder, ignored);
}

const std::string& TemporaryFolder() {
  if (temporaryFolder.empty()) {
    std::string pattern = std::filesystem::temp_directory_path() / "playtest-XXXXXX";
    // mkdtemp writes the folder's real name over the X's in `pattern`.
    if (mkdtemp(pattern.data()) == nullptr) throw ScriptError("playtest: cannot make a temporary folder");
    temporaryFolder = pattern;
  }
  return temporaryFolder;
}

/// Runs `work`, which keeps `place` up to date, and turns what it throws into a message and an exit code.
template <class Work>
int Attempt(const Work& work) {
  std::string place;
  try {
    work(place);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}{}{}\n", place, place.empty() ? "" : ": ", error.what());
    return dynamic_cast<const Failure*>(&error) ? kFailed : kBadInput;
  }
}

int RunLaunch(const Options& options, const Launch& launch) {
  return Attempt([&](std::string& place) {
    Session session(options);
    for (const Line& line : launch.lines) {
      place = line.place;
      RunCommand(session, line);
    }
    // Errors from here on belong to no line, so they are printed without a place.
    place.clear();
    session.Quit();
    session.GameLog().RequireNoError();
  });
}

/// Nothing of such a launch lives on but what it saved.
int RunLaunchInOwnProcess(const Options& options, const Launch& launch) {
  const pid_t child = fork();
  if (child == 0) {
    // The folder belongs to the parent. With the name cleared, the child's exit handlers leave it
    // alone for the launches to come.
    temporaryFolder.clear();
    std::exit(RunLaunch(options, launch));
  }
  int status = 0;
  if (child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status)) return WEXITSTATUS(status);
  fmt::print(stderr, "playtest: the game crashed\n");
  return kFailed;
}

/// The command line goes over the script's options, and those of a `relaunch` over both.
std::vector<Options> OptionsOfLaunches(const Script& script, const Words& commandLine) {
  Options options;
  options.Apply(script.options);
  options.Apply(commandLine);
  if (options.dataFolder.empty()) options.dataFolder = TemporaryFolder();

  std::vector<Options> ofLaunches;
  for (const Launch& launch : script.launches) {
    options.Apply(launch.options);
    ofLaunches.push_back(options);
    // Prefs hold for the launch that sets them; the other options carry over to later launches.
    options.prefs.clear();
  }
  return ofLaunches;
}

int Run(const Words& commandLine) {
  Script script;
  std::vector<Options> options;
  int result = Attempt([&](std::string& place) {
    Options given;
    // A first pass, only to learn the script's name. The command line is applied again after the
    // script's own options, which it has to override.
    given.Apply(commandLine);
    if (given.script.empty()) throw ScriptError("playtest: name a script, or - for standard input");
    script = Script::Read(given.script);
    options = OptionsOfLaunches(script, commandLine);
    for (const Launch& launch : script.launches) {
      for (const Line& line : launch.lines) {
        place = line.place;
        CheckCommand(line);
      }
    }
  });

  for (std::size_t i = 0; i < options.size() && result == EXIT_SUCCESS; ++i) {
    const bool isLast = i + 1 == options.size();
    // Only the last launch may run here, as what it leaves in this process would be inherited by
    // any later fork.
    result = (isLast ? RunLaunch : RunLaunchInOwnProcess)(options[i], script.launches[i]);
  }
  return result;
}

}  // namespace
}  // namespace playtest

int main(int argc, char** argv) {
  // Keeps what is printed in step with the log.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  std::atexit(playtest::RemoveTemporaryFolder);
  // `kill` ends through quick_exit, which skips the atexit handlers.
  std::at_quick_exit(playtest::RemoveTemporaryFolder);
  return playtest::Run({argv + 1, argv + argc});
}
