#pragma once

#include <AL/alc.h>

#include <memory>
#include <optional>
#include <stdexcept>

#include "engine/audio/wave_file.h"

namespace engine {

class NoSoundDevice : public std::runtime_error {
 public:
  NoSoundDevice() : std::runtime_error("The sound cannot be mixed.") {}
};

/// Where the mix goes: the speakers, or a file. Its context is current while it lives.
class SoundDevice {
 public:
  /// An empty path opens the speakers.
  explicit SoundDevice(const std::filesystem::path& recordingFile);
  ~SoundDevice();

  void SetPaused(bool value);
  /// Mixes that much more of a recording. The speakers keep their own time.
  void Record(float seconds);

 private:
  std::optional<WaveWriter> recording;
  std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device{nullptr, alcCloseDevice};
  ALCcontext* context = nullptr;
  bool paused = false;
  double framesDue = 0;
  std::vector<std::int16_t> samples;
};

}  // namespace engine
