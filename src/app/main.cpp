#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <random>

#include "app/game.h"
#include "engine/audio/audio.h"
#include "engine/base/random.h"
#include "engine/content/content.h"
#include "engine/content/project.h"
#include "engine/platform/frame_pacer.h"
#include "engine/platform/window.h"
#include "engine/render/picture.h"
#include "engine/runtime/app.h"
#include "engine/runtime/display.h"
#include "engine/runtime/runtime.h"
#include "engine/storage/data_folder.h"
#include "engine/ui/font.h"

namespace {

using namespace engine;

constexpr const char* kProgram = "super-dravik";
constexpr int kBadOption = 2;

#ifdef NDEBUG
constexpr bool kDebugBuild = false;
#else
constexpr bool kDebugBuild = true;
#endif

void RunFrames(Window& window) {
  Display display;
  FramePacer pacer;
  const std::function<void()> draw = [&] {
    display.DrawToWindow();
    pacer.WaitToShow(App::TargetFrameRate());
    window.Present();
  };

  while (!window.IsClosing() && !App::IsQuitting()) {
    const float seconds = pacer.WaitForFrame(App::TargetFrameRate());
    window.PollEvents();
    App::SetScreenSize(window.SizeInPixels());
    window.KeepScreenAwake(App::KeepsScreenAwake());
    Runtime::SetWindowFocus(window.HasFocus());
    Runtime::Frame(seconds, draw);

    if (!window.HasFocus()) {
      if (window.IsDamaged()) draw();
      window.WaitForEvents();
      pacer.Restart();
    }
  }
}

void Play(const std::string& dataFolder, bool fullscreen) {
  // The window outlives the game, but does not open before the data folder has proved usable.
  std::optional<Window> window;
  dravik::Game game(dataFolder.empty() ? DataFolder::DefaultPath(kProgram) : std::filesystem::path(dataFolder));
  // What the first frame needs and no graphics context is made while the window and the speakers open.
  Font::ShapeAhead();
  const std::jthread prefabs = Content::ReadAhead("prefabs");
  window.emplace("Super Dravik", fullscreen);
  App::SetDebugBuild(kDebugBuild);
  App::SetScreenSize(window->SizeInPixels());
  App::SetDotsPerInch(window->DotsPerInch());
  App::SetLinkOpener(OpenInBrowser);
  Random::Seed(std::random_device()());

  Audio::OpenSpeakers();
  game.Start();
  window->SetIcon(Picture::Load(Project::File().Require("icon"))->SurfaceTexture()->Pixels());
  RunFrames(*window);
  Runtime::Quit();
}

}  // namespace

// What gets past the handlers (a mistake in declaring the options, no memory left, or stderr failing while an error is
// printed) can only end the program, as it does.
// NOLINTNEXTLINE(bugprone-exception-escape)
int main(int argc, char** argv) {
  std::string dataFolder;
  bool fullscreen = false;
  CLI::App parser("Super Dravik: ride, dodge and jump down an endless road.", kProgram);
  parser.add_option("--data-dir", dataFolder, "Where progress is kept; by default $XDG_DATA_HOME/super-dravik")
      ->type_name("DIR");
  parser.add_flag("--fullscreen", fullscreen, "Fill the screen");
  parser.set_version_flag("--version", fmt::format("Super Dravik {}", App::Version()));

  try {
    parser.parse(argc, argv);
    Play(dataFolder, fullscreen);
    return EXIT_SUCCESS;
  } catch (const CLI::Success& request) {
    return parser.exit(request);
  } catch (const CLI::ParseError& error) {
    fmt::print(stderr, "{}: {} (--help lists the options).\n", kProgram, error.what());
    return kBadOption;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", kProgram, error.what());
    return EXIT_FAILURE;
  }
}
