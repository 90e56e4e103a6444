#pragma once

#include <optional>
#include <stdexcept>

#include "engine/audio/mixer.h"
#include "engine/audio/wave_file.h"
#include "engine/platform/sound_output.h"

namespace engine {

class NoSoundDevice : public std::runtime_error {
 public:
  NoSoundDevice() : std::runtime_error("The sound cannot be mixed.") {}
};

/// Where the mix goes: the speakers, which ask for it on their own thread, or a file.
class SoundDevice {
 public:
  /// An empty path opens the speakers. It opens paused.
  SoundDevice(Mixer& mixer, const std::filesystem::path& recordingFile);

  void SetPaused(bool value);
  /// Mixes that much more of a recording, on the calling thread. The speakers keep their own time.
  void Record(float seconds);

 private:
  Mixer& mixer;
  std::optional<SoundOutput> speakers;
  std::optional<WaveWriter> recording;
  bool paused = true;
  double framesDue = 0;
  std::vector<std::int16_t> samples;
};

}  // namespace engine
