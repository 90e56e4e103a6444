/*
 * Sends the mix to the speakers, which pull it through a callback, or to a file that grows as
 * Record is called.
 */
#include "engine/audio/sound_device.h"

namespace engine {
namespace {

constexpr int kChannels = 2;

}  // namespace

SoundDevice::SoundDevice(Mixer& mixer, const std::filesystem::path& recordingFile) : mixer(mixer) {
  if (!recordingFile.empty()) {
    recording.emplace(recordingFile, kChannels);
    return;
  }
  try {
    speakers.emplace(kSampleRate, [&mixer](std::span<std::int16_t> samples) { mixer.Mix(samples); });
  } catch (const std::runtime_error&) {
    throw NoSoundDevice();
  }
}

void SoundDevice::SetPaused(bool value) {
  paused = value;
  if (speakers) speakers->SetPaused(paused);
}

void SoundDevice::Record(float seconds) {
  if (!recording) return;
  // Carries the fraction over, so that the recording keeps time: 1/60 s is 533.33 frames, of which
  // 533 are mixed now.
  framesDue += static_cast<double>(seconds) * kSampleRate;
  const auto frames = static_cast<int>(framesDue);
  framesDue -= frames;
  // While paused, these zeros are recorded as silence.
  samples.assign(static_cast<std::size_t>(frames) * kChannels, 0);
  if (!paused) mixer.Mix(samples);
  recording->Append(samples);
}

}  // namespace engine
