#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/content/asset.h"

namespace engine {

/// A sound that the build has rendered from content/audio. It is named by its plain name, such as "ButtonPress".
class AudioClip {
 public:
  static std::shared_ptr<AudioClip> Load(const Node& name);
  /// The files of all clips, by name.
  static const std::map<std::string, std::filesystem::path>& Files();

  explicit AudioClip(const std::filesystem::path& file);

  const std::filesystem::path& File() const { return file; }
  /// In seconds.
  float Length() const { return length; }

 private:
  std::filesystem::path file;
  float length;
};

/// A volume that several sources share: an entry of content/tables/mixer.yaml.
struct MixerGroup {
  static std::shared_ptr<MixerGroup> Load(const Node& name);

  float volume = 1;
};

}  // namespace engine
