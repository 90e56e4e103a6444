#include "engine/audio/voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace engine {
namespace {

/// A mono sound is spread over the two channels at constant power, with 2^-3/4 (-4.5 dB) in each when it is in the
/// middle: the level against music played straight at which the clips' loudness was set.
constexpr float kMonoLevel = 0.8408964f;

}  // namespace

void Voice::Play(const SoundBuffer& held, std::int64_t start, bool loops) {
  Stop();
  if (held.Frames() == 0) return;
  clip = &held;
  channels = held.channels;
  frame = loops ? start % held.Frames() : start;
  this->loops = loops;
  RiseFromSilence();
}

void Voice::Play(ChunkRing& chunks) {
  Stop();
  ring = &chunks;
  channels = chunks.chunks[0].sound.channels;
  chunk = 0;
  frame = 0;
  RiseFromSilence();
}

void Voice::RiseFromSilence() {
  gains = {};
  glideLeft = 0;
  isRising = true;
}

void Voice::Stop() {
  clip = nullptr;
  ring = nullptr;
}

void Voice::SetMix(float gain, float pan) {
  if (channels == 2) {
    targets = {gain, gain};
  } else {
    const float angle = (std::clamp(pan, -1.0f, 1.0f) + 1) * std::numbers::pi_v<float> / 4;
    targets = {gain * kMonoLevel * std::cos(angle), gain * kMonoLevel * std::sin(angle)};
  }
  glideLeft = std::exchange(isRising, false) ? kRiseFrames : kGlideFrames;
  for (std::size_t side = 0; side < 2; ++side) steps[side] = (targets[side] - gains[side]) / glideLeft;
}

void Voice::MixInto(std::span<float> mix) {
  while (!mix.empty() && IsSounding()) {
    const SoundBuffer* stretch = Stretch();
    if (stretch == nullptr) {
      // Either the stream is over, or its feeding has fallen behind and it waits, silent.
      if (ring->hasEnded) Stop();
      return;
    }
    if (frame >= stretch->Frames()) {
      EndStretch();
      continue;
    }
    const std::size_t frames = std::min<std::int64_t>(std::ssize(mix) / 2, stretch->Frames() - frame);
    Add(*stretch, mix.first(2 * frames));
    frame += static_cast<std::int64_t>(frames);
    mix = mix.subspan(2 * frames);
  }
}

const SoundBuffer* Voice::Stretch() const {
  if (ring == nullptr) return clip;
  const ChunkRing::Chunk& current = ring->chunks[chunk];
  return current.isFull ? &current.sound : nullptr;
}

void Voice::EndStretch() {
  frame = 0;
  if (ring != nullptr) {
    ring->chunks[chunk].isFull = false;
    chunk = (chunk + 1) % ring->chunks.size();
  } else if (!loops) {
    Stop();
  }
}

void Voice::Add(const SoundBuffer& stretch, std::span<float> mix) {
  const std::int16_t* sample = stretch.samples.data() + frame * channels;
  for (std::size_t at = 0; at < mix.size(); at += 2, sample += channels) {
    if (glideLeft > 0) {
      --glideLeft;
      for (std::size_t side = 0; side < 2; ++side) {
        gains[side] = glideLeft == 0 ? targets[side] : gains[side] + steps[side];
      }
    }
    // A mono sample goes to both sides.
    mix[at] += gains[0] * sample[0];
    mix[at + 1] += gains[1] * sample[channels - 1];
  }
}

}  // namespace engine
