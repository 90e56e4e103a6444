/*
 * Turns a recipe file into one 16-bit .wav per clip and a list of levels. Bake clears old .wav
 * files from the folder, then renders and writes the clips in turn. They share one band, so the
 * sound font is loaded at most once. A standard exception ends the run with exit code 1, wrong
 * usage with 2.
 */
#include <fmt/core.h>

#include <cmath>
#include <exception>
#include <filesystem>
#include <fstream>

#include "mastering.h"
#include "recipe.h"

namespace {

namespace fs = std::filesystem;
using namespace bake;

// Interleaves the channels: left, right, left, right. Samples must lie within -1 to 1, where 1
// becomes 32767; the limiter run by RenderClip sees to that.
void Write(const Sound& sound, const fs::path& file) {
  std::vector<std::int16_t> samples;
  for (std::size_t i = 0; i < sound.front().size(); ++i) {
    for (const Samples& channel : sound) samples.push_back(std::lround(channel[i] * INT16_MAX));
  }
  engine::WaveWriter(file, sound.size()).Append(samples);
}

/// Renders every clip of `recipes` into `folder`. The list of their levels comes last, as the sign that all went well.
void Bake(const fs::path& recipes, const fs::path& folder, const fs::path& soundFont) {
  fs::create_directories(folder);
  for (const fs::path& old : fs::directory_iterator(folder)) {
    if (old.extension() == ".wav") fs::remove(old);
  }
  Band band(soundFont);
  std::string levels;
  const Node file = Node::Load(recipes);
  for (const auto& [name, recipe] : file.Entries()) {
    // The name becomes a file name, and a slash would point into another folder.
    if (name.find('/') != name.npos) recipe.Fail("a clip's name cannot hold a slash");
    const Sound sound = RenderClip(recipe, band);
    Write(sound, folder / (name + ".wav"));
    levels += fmt::format("{:<20} {:6.2f} s  loudness {:5.1f} dB  peak {:5.1f} dB\n", name,
                          static_cast<double>(sound.front().size()) / kSampleRate, LoudnessOf(sound), PeakOf(sound));
  }
  std::ofstream(folder / "levels.txt") << levels;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    fmt::print(stderr, "usage: bake RECIPES.yaml OUTPUT_FOLDER SOUND_FONT\n");
    return 2;
  }
  try {
    Bake(argv[1], argv[2], argv[3]);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
