#include "engine/audio/mixer.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kLongestHeldSamples = 6 * kSampleRate;
/// Time enough for the library to glide down to silence; cutting a voice off would click.
constexpr int kFadeFrames = 4;

bool Covers(const Cue& heard, const Cue& other) {
  return !other.loops && other.clip == heard.clip && other.position == heard.position && other.gain < 2 * heard.gain;
}

}  // namespace

Mixer::Mixer() {
  std::vector<std::int16_t> samples;
  for (const auto& [name, file] : AudioClip::Files()) {
    WaveReader reader(file);
    const WaveFormat format = reader.Format();
    if (format.frames * format.channels > kLongestHeldSamples) continue;
    reader.Read(0, format.frames, samples);
    buffers[file].Fill(samples, format.channels);
  }
}

void Mixer::Play(const Cue& cue) {
  if (!cue.hasEnded) {
    if (std::ranges::any_of(cuesOfFrame, [&](const Cue& heard) { return Covers(heard, cue); })) return;
    cuesOfFrame.push_back(cue);
  }

  auto channel = std::ranges::find(channels, cue.take, &Channel::take);
  const bool starts = channel == channels.end();
  if (starts && !cue.hasEnded) channel = std::ranges::find(channels, false, &Channel::isBusy);
  if (channel == channels.end()) return;

  channel->voice.SetMix(cue.gain, cue.pan);
  if (!starts) {
    channel->voice.Feed();
  } else if (const auto held = buffers.find(cue.clip->File()); held != buffers.end()) {
    channel->voice.Play(held->second, cue.position, cue.loops);
  } else {
    channel->voice.Stream(cue.clip->File(), cue.position, cue.loops);
  }
  if (cue.hasEnded && !channel->voice.IsSounding()) return;
  channel->take = cue.take;
  channel->isBusy = true;
  channel->framesUncued = 0;
}

void Mixer::EndFrame() {
  cuesOfFrame.clear();
  for (Channel& channel : channels) {
    if (!channel.isBusy || channel.framesUncued++ == 0) continue;
    channel.take = 0;
    channel.voice.SetMix(0, 0);
    if (channel.framesUncued <= kFadeFrames) continue;
    channel.voice.Stop();
    channel.isBusy = false;
  }
}

}  // namespace engine
