/*
 * Finds the rendered sounds by name and loads clips and mixer groups for content that refers to
 * them. An unknown name fails at the node that used it, with the known names at hand.
 */
#include "engine/audio/audio_clip.h"

#include <fmt/core.h>

#include "engine/audio/wave_file.h"
#include "engine/base/text.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::map<std::string, fs::path> FindClipFiles() {
  std::map<std::string, fs::path> files;
  for (const fs::path& file : fs::recursive_directory_iterator(Content::ShareFolder() / "clips")) {
    if (file.extension() != ".wav") continue;
    // The key is the bare file name without folder or extension, so two folders cannot both hold a
    // "Hit.wav"; emplace keeps the first and hands it back for the message.
    const auto [earlier, isNew] = files.emplace(file.stem(), file);
    if (!isNew) throw ContentError(fmt::format("{} has the name of {}", file.string(), earlier->second.string()));
  }
  return files;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const Node& name) {
  if (const auto found = Files().find(name.Text()); found != Files().end()) {
    return std::make_shared<AudioClip>(found->second);
  }
  std::vector<std::string> known;
  for (const auto& [knownName, file] : Files()) known.push_back(knownName);
  name.Fail(UnknownName("sound", name.Text(), known));
}

const std::map<std::string, fs::path>& AudioClip::Files() {
  // The folder is searched once, at the first call; files that appear later are not seen.
  static const std::map<std::string, fs::path> files = FindClipFiles();
  return files;
}

AudioClip::AudioClip(const fs::path& file)
    : file(file), length(static_cast<float>(WaveReader(file).Format().frames) / kSampleRate) {}

std::shared_ptr<MixerGroup> MixerGroup::Load(const Node& name) {
  const Node groups = Content::File("tables/mixer.yaml");
  const Node group = groups[name.Text()];
  if (!group) name.Fail(UnknownName("mixer group", name.Text(), groups.Keys()));
  group.AllowKeys({"volume"});
  return std::make_shared<MixerGroup>(MixerGroup{group.Require("volume").As<float>()});
}

}  // namespace engine
