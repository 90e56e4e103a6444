// Draws models and prefabs through the game's renderer onto a contact sheet, and lists their sizes and triangles.

#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "app/component_types.h"
#include "engine/platform/gl_context.h"
#include "engine/render/environment.h"
#include "engine/render/renderer.h"
#include "engine/render/view.h"
#include "engine/runtime/runtime.h"
#include "engine/shapes/model.h"
#include "stage.h"

namespace viewer {
namespace {

using namespace engine;

// One picture is taken for each pair of a time and a yaw, for each name. An empty eye, focus, sky
// or fog means that it was not asked for, and 0 columns lets the sheet choose. Code that indexes
// eye, fog and size relies on the element counts that Declare sets with type_size.
struct Options {
  std::vector<std::string> names;
  std::string out = "sheet.png";
  std::vector<float> yaws{208};
  float pitch = 14;
  std::vector<float> times{0};
  Directions directions;
  std::vector<float> eye;
  float fieldOfView = 24;
  float zoom = 1;
  std::string focus;
  std::string sky;
  std::vector<float> fog;
  std::vector<int> size{400, 400};
  int columns = 0;
};

// The options are bound by reference, so they must outlive the parsing, and what they hold
// beforehand serves as the defaults.
void Declare(CLI::App& app, Options& options) {
  const auto addList = [&](const char* name, auto& values, const char* help) {
    // A list is one argument split at its commas. Without extra arguments switched off, "-y 0,180
    // hero" would take the name "hero" for another yaw.
    return app.add_option(name, values, help)->delimiter(',')->allow_extra_args(false);
  };
  app.add_option("names", options.names, "Prefab, file/model, file/ for all its models, or an object in {YAML}")
      ->required();
  // Declared first, so that the other options override it.
  app.add_flag_callback(
      "--road",
      [&] {
        // A fixed eye switches the fitting off, so the subject's size in the picture depends on
        // where it stands.
        options.eye = {0, 0.7f, -0.9f};
        options.yaws = {0};
        options.pitch = 15;
        options.fieldOfView = 60;
        options.fog = {12, 56};
        options.size = {960, 540};
      },
      "The camera of a run");
  app.add_option("-o,--out", options.out, "The PNG file");
  addList("-y,--yaw", options.yaws, "Where the camera looks, a picture for each: 0 shows the back, 180 the front");
  app.add_option("-p,--pitch", options.pitch, "How far the camera looks down");
  addList("-t,--time", options.times, "Seconds of animation, a picture for each");
  app.add_option("--state", options.directions.state, "The state that the first animator starts in");
  addList("--set", options.directions.parameters, "Its parameters: NAME or NAME=NUMBER");
  addList("--show", options.directions.shown, "Inactive children to switch on");
  addList("--eye", options.eye, "X,Y,Z of the camera; without it the subject fills the picture")->type_size(3);
  app.add_option("--fov", options.fieldOfView, "The vertical field of view")->check(CLI::Range(1, 170));
  app.add_option("--zoom", options.zoom, "Narrows it")->check(CLI::Range(0.2, 20.0));
  app.add_option("--focus", options.focus, "The child that is to fill the picture");
  app.add_option("--sky", options.sky, "A sky of the content, with its light");
  addList("--fog", options.fog, "START,END of a fog in the horizon's colour")->type_size(2);
  app.add_option("-s,--size", options.size, "WIDTHxHEIGHT of one picture")
      ->delimiter('x')
      ->allow_extra_args(false)
      ->type_size(2)
      ->check(CLI::Range(16, 4096));
  app.add_option("-c,--columns", options.columns, "Pictures in a row")->check(CLI::PositiveNumber);
}

// Replaces each name that ends in a slash by the models whose names start with it, and keeps the
// order of the arguments.
std::vector<std::string> SpelledOut(const std::vector<std::string>& names) {
  std::vector<std::string> all;
  for (const std::string& name : names) {
    const size_t before = all.size();
    if (name.ends_with('/')) {
      std::ranges::copy_if(Model::Names(), std::back_inserter(all),
                           [&](auto& model) { return model.starts_with(name); });
    }
    // A folder that matches no model stays in the list as it was written, so that it goes on to
    // the stage instead of vanishing unnoticed.
    if (all.size() == before) all.push_back(name);
  }
  return all;
}

void SetAtmosphere(const Options& options) {
  // The sky comes first because the fog takes its colour from the horizon of the current sky.
  if (!options.sky.empty()) Environment::SetSky(Asset<Sky>::Named(options.sky));
  if (options.fog.empty()) return;
  Environment::SetFogColor(Environment::GetSky()->horizon);
  Environment::SetFogStart(options.fog[0]);
  Environment::SetFogEnd(options.fog[1]);
}

/// Everywhere the subject goes, so that all its pictures share one framing.
std::vector<Vec3> Rehearse(const std::string& name, const Options& options) {
  // This stage lasts only for the rehearsal. Its clock cannot be turned back, so the pictures need
  // a new one, which runs through the same times in the same steps.
  Stage stage(name, options.directions);
  std::vector<Vec3> points;
  for (const float time : options.times) {
    stage.RunUntil(time);
    std::ranges::copy(stage.Points(options.focus), std::back_inserter(points));
  }
  Bounds bounds;
  for (const Vec3& point : points) bounds.Include(point);
  const Vec3 size = bounds.Size();
  // The size spans all the times together, while the triangles are counted as they stand at the
  // last one.
  fmt::print("{}: {} triangles, {:.2f} x {:.2f} x {:.2f}\n", name, stage.TriangleCount(), size.x, size.y, size.z);
  // A subject without meshes, such as an effect, is given room to show.
  return points.empty() ? std::vector{-kOne, kOne} : points;
}

void Photograph(const std::string& name, const Options& options, std::vector<Bitmap>& pictures) {
  const std::vector<Vec3> points = Rehearse(name, options);
  const PixelSize size(options.size[0], options.size[1]);
  // Built only after the rehearsal's stage is gone: both use the one global scene, which a stage
  // clears when it is destroyed.
  Stage stage(name, options.directions);
  SetAtmosphere(options);
  // Times form the outer loop because the stage only runs forward. Times 0,1 with yaws 0,180 give
  // the order 0/0, 0/180, 1/0, 1/180, and the sheet keeps it.
  for (const float time : options.times) {
    stage.RunUntil(time);
    for (const float yaw : options.yaws) {
      const Quat rotation = FromEuler({options.pitch, yaw, 0});
      // The eye is fitted to the field of view before zooming, and only the camera gets the
      // narrowed one. With a zoom of 2 the eye stays where it was while 24 degrees become 12;
      // fitting to 12 would move the eye back and undo the zoom.
      const Vec3 eye = options.eye.empty()
                           ? FittingEye(points, rotation, {options.fieldOfView}, static_cast<float>(size.x) / size.y)
                           : Vec3(options.eye[0], options.eye[1], options.eye[2]);
      stage.PlaceCamera(eye, rotation, options.fieldOfView / options.zoom);
      pictures.push_back(Renderer::Capture(size).value());
    }
  }
}

// Needs at least one picture, and all of them in the size of the first, since that one sets the
// cell.
Bitmap Sheet(const std::vector<Bitmap>& pictures, int columns) {
  constexpr int kUsualWidth = 2000;
  const PixelSize cell = pictures.front().size;
  const int count = static_cast<int>(pictures.size());
  // Pictures 400 wide give 2000 / 400 = 5 columns, but three pictures take only 3. A picture wider
  // than 2000 would give 0, which is raised to 1.
  columns = std::clamp(columns > 0 ? columns : kUsualWidth / cell.x, 1, count);
  // The rows are rounded up: 7 pictures in 5 columns need (7 + 4) / 5 = 2.
  Bitmap sheet(cell * PixelSize(columns, (count + columns - 1) / columns));
  for (int i = 0; i < count; ++i) {
    // Cells fill from left to right, then downwards: of 5 columns, picture 6 goes to column 1 of
    // row 1.
    const PixelSize corner = cell * PixelSize(i % columns, i / columns);
    for (int y = 0; y < cell.y; ++y) std::copy_n(&pictures[i].At(0, y), cell.x, &sheet.At(corner.x, corner.y + y));
  }
  return sheet;
}

void Run(Options options) {
  // RunUntil does nothing for a time already passed, so with "-t 1,0" left unsorted the picture
  // for 0 would show the state at 1.
  std::ranges::sort(options.times);
  Runtime::Prepare();
  dravik::RegisterComponentTypes();
  // The order of these locals matters, as they are destroyed in reverse: the reset runs first,
  // then the renderer goes, then the context. A shared_ptr calls its deleter even for a null
  // pointer, which a unique_ptr would not.
  const OffscreenContext context;
  const Renderer renderer;
  // The assets must be gone before the context is, whichever way this ends.
  const std::shared_ptr<void> reset(nullptr, [](void*) { Runtime::Reset(); });
  std::vector<Bitmap> pictures;
  for (const std::string& name : SpelledOut(options.names)) Photograph(name, options, pictures);
  // Saved once every name is drawn, so an exception on the way leaves no new sheet.
  Sheet(pictures, options.columns).SavePng(options.out);
}

}  // namespace
}  // namespace viewer

// What gets past the handlers (a mistake in declaring the options, no memory left, or stderr failing while an error is
// printed) can only end the program, as it does.
// NOLINTNEXTLINE(bugprone-exception-escape)
int main(int argc, char** argv) {
  CLI::App app("Draws models and prefabs onto a contact sheet.");
  viewer::Options options;
  viewer::Declare(app, options);
  // On a bad argument or a request for help this macro returns from main by itself, so the code
  // below runs only with options that passed their checks.
  CLI11_PARSE(app, argc, argv);
  try {
    viewer::Run(options);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 2;
  }
}
