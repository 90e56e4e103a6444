#include "engine/audio/sound_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

namespace engine {
namespace {

constexpr int kChannels = 2;

}  // namespace

SoundDevice::SoundDevice(const std::filesystem::path& recordingFile) {
  std::vector<ALCint> attributes = {ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE};
  if (recordingFile.empty()) {
    device.reset(alcOpenDevice(nullptr));
  } else {
    recording.emplace(recordingFile, kChannels);
    device.reset(alcLoopbackOpenDeviceSOFT(nullptr));
    attributes.insert(attributes.end(), {ALC_FREQUENCY, kSampleRate});
    attributes.insert(attributes.end(), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT});
    attributes.insert(attributes.end(), {ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT});
  }
  attributes.push_back(0);
  if (device) context = alcCreateContext(device.get(), attributes.data());
  if (!context) throw NoSoundDevice();
  alcMakeContextCurrent(context);
}

SoundDevice::~SoundDevice() {
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context);
}

void SoundDevice::SetPaused(bool value) {
  paused = value;
  if (recording) return;
  if (paused) {
    alcDevicePauseSOFT(device.get());
  } else {
    alcDeviceResumeSOFT(device.get());
  }
}

void SoundDevice::Record(float seconds) {
  if (!recording) return;
  framesDue += static_cast<double>(seconds) * kSampleRate;
  const auto frames = static_cast<int>(framesDue);
  framesDue -= frames;
  samples.assign(frames * kChannels, 0);
  if (!paused && frames > 0) alcRenderSamplesSOFT(device.get(), samples.data(), frames);
  recording->Append(samples);
}

}  // namespace engine
