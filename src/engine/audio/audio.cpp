#include "engine/audio/audio.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/audio/sound_device.h"
#include "engine/base/log.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

/// Even a sound straight to one side is still heard a little on the other.
constexpr float kWidestPan = 0.6f;

struct Output {
  explicit Output(const std::filesystem::path& recording) : device(mixer, recording) {
    // Only once the device has opened, so that a game without one reads no clips.
    mixer.HoldClips();
    device.SetPaused(false);
  }

  Mixer mixer;
  /// Closes before the mixer goes, as the speakers mix from it on their own thread.
  SoundDevice device;
  bool focused = true;
};

std::unique_ptr<Output> output;

/// `offset` is the sound's place as the listener sees it.
void Place(Cue& cue, Vec3 offset, Vec2 falloff) {
  const float distance = glm::length(offset);
  const float nearness = std::clamp((falloff.y - distance) / std::max(falloff.y - falloff.x, 1e-3f), 0.0f, 1.0f);
  cue.gain *= nearness * nearness;
  cue.pan = kWidestPan * offset.x / std::max(distance, 1.0f);
}

}  // namespace

void Audio::OpenSpeakers() {
  try {
    output = std::make_unique<Output>(std::filesystem::path());
  } catch (const NoSoundDevice&) {
    Log::Warning("There is no sound device; the game runs silent.");
  }
}

void Audio::OpenRecording(const std::filesystem::path& file) { output = std::make_unique<Output>(file); }

void Audio::Close() { output.reset(); }

void Audio::SetFocus(bool hasFocus) {
  if (!output) return;
  output->focused = hasFocus;
  output->device.SetPaused(!hasFocus);
}

void Audio::Update(float realSeconds) {
  if (!output) return;
  if (output->focused) CueSources();
  output->device.Record(realSeconds);
}

void Audio::CueSources() {
  const SceneObject* ear = nullptr;
  listeners.ForEach([&](AudioListener& listener) { ear = &listener.Object(); });

  sources.ForEach([&](AudioSource& source) {
    if (source.state != AudioSource::State::Playing || source.Elapsed() < 0) return;
    const float gain = kMasterVolume * source.volume * (source.group ? source.group->volume : 1);
    Cue cue{source.take, source.clip.Pointer(), source.Position(), source.loops, !source.IsPlaying(), gain};
    if (source.falloff.y > 0) {
      const Vec3 place = source.Object().Position();
      Place(cue, ear ? glm::inverse(ear->Rotation()) * (place - ear->Position()) : place, source.falloff);
    }
    if (cue.gain > 0) output->mixer.Play(cue);
  });
  output->mixer.EndFrame();
}

}  // namespace engine
