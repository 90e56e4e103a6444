/*
 * Turns the cues of each frame into voices on a fixed set of channels and mixes them into samples
 * on request. Play starts or updates the channel that carries a cue's take, and EndFrame fades and
 * frees those no longer cued. Voices are shared with the thread that calls Mix, so they are
 * touched only under the lock.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kLongestHeldSamples = 6 * kSampleRate;
/// Frames for which a faded voice keeps its channel: time enough for it to glide down to silence, as cutting it off
/// would click.
constexpr int kFadeFrames = 4;

bool Covers(const Cue& heard, const Cue& other) {
  // The same clip at the same position would only add loudness, so it is dropped unless at least
  // twice as strong: beside a gain of 0.4, 0.7 is covered and 0.8 is not.
  return !other.loops && other.clip == heard.clip && other.position == heard.position && other.gain < 2 * heard.gain;
}

}  // namespace

void Mixer::HoldClips() {
  for (const auto& [name, file] : AudioClip::Files()) {
    WaveReader reader(file);
    const WaveFormat format = reader.Format();
    // Samples count both sides, so a stereo clip may last half as long as a mono one. Longer clips
    // are streamed in Start.
    if (format.frames * format.channels > kLongestHeldSamples) continue;
    SoundBuffer& clip = clips[file];
    clip.channels = format.channels;
    reader.Read(0, format.frames, clip.samples);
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
  // Either an ended cue has no channel left, or all are busy; a cue still playing tries again next
  // frame.
  if (channel == channels.end()) return;

  if (starts) {
    Start(*channel, cue);
  } else if (channel->stream) {
    channel->stream->Feed(lock);
  }
  {
    const std::lock_guard guard(lock);
    if (!starts) channel->voice.SetMix(cue.gain, cue.pan);
    // An ended cue holds its channel until the voice falls silent, so that its tail is not cut.
    if (cue.hasEnded && !channel->voice.IsSounding()) return;
  }
  channel->take = cue.take;
  channel->isBusy = true;
  channel->framesUncued = 0;
}

void Mixer::EndFrame() {
  cuesOfFrame.clear();
  for (Channel& channel : channels) {
    // Play sets the count to 0, so the cued frame passes here and leaves 1. The next three frames
    // without a cue count 2, 3 and 4 and fade; the one after counts 5 and stops.
    if (!channel.isBusy || channel.framesUncued++ == 0) continue;
    channel.take = 0;
    if (channel.framesUncued <= kFadeFrames) {
      const std::lock_guard guard(lock);
      channel.voice.SetMix(0, 0);
    } else {
      Stop(channel);
    }
  }
}

void Mixer::Mix(std::span<std::int16_t> samples) {
  while (!samples.empty()) {
    const std::span<float> mix(block.data(), std::min(samples.size(), block.size()));
    std::ranges::fill(mix, 0.0f);
    {
      const std::lock_guard guard(lock);
      for (Channel& channel : channels) channel.voice.MixInto(mix);
    }
    // Outside the lock, as the limiter works only on this block and need not hold up the game.
    limiter.Apply(mix, samples.first(mix.size()));
    samples = samples.subspan(mix.size());
  }
}

void Mixer::Start(Channel& channel, const Cue& cue) {
  const std::int64_t frame = std::llround(cue.position * kSampleRate);
  if (const auto held = clips.find(cue.clip->File()); held != clips.end()) {
    const std::lock_guard guard(lock);
    channel.voice.Play(held->second, frame, cue.loops);
    channel.voice.SetMix(cue.gain, cue.pan);
    return;
  }
  channel.stream.emplace(cue.clip->File(), frame, cue.loops);
  // Fed before the voice starts, so that it has chunks to play from the outset.
  channel.stream->Feed(lock);
  const std::lock_guard guard(lock);
  channel.voice.Play(channel.stream->Chunks());
  channel.voice.SetMix(cue.gain, cue.pan);
}

void Mixer::Stop(Channel& channel) {
  {
    const std::lock_guard guard(lock);
    channel.voice.Stop();
  }
  // Only once the voice has let go of its chunks.
  channel.stream.reset();
  channel.isBusy = false;
}

}  // namespace engine
