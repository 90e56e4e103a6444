/*
 * Renders notes and effects sample by sample from one oscillator. Strike, Sustain and Play differ
 * in the pitch, ratio, envelope and seed they pass to Render; Strike and Play mix several renders
 * into one buffer. Some settings are read when the tone is built, the rest from the kept layer
 * node on each call.
 */
#include "tone.h"

#include <algorithm>
#include <cmath>

#include "engine/base/random.h"

namespace bake {
namespace {

// Must keep the order of Wave, because the index of the name is cast to it.
constexpr std::string_view kWaveNames[] = {"sine", "triangle", "square", "saw", "noise"};
constexpr int kConcertKey = 69;
constexpr double kConcertPitch = 440;

/// A rising ramp whose jump is rounded off, which keeps high notes free of aliasing.
double Saw(double phase, double step) {
  // Within one step of the jump the ramp is bent towards 0: with step 0.1, phase 0.95 gives 0.9 -
  // 0.25 = 0.65.
  phase -= std::floor(phase);
  double rounding = 0;
  if (phase < step) rounding = -std::pow(1 - phase / step, 2);
  if (phase > 1 - step) rounding = std::pow(1 - (1 - phase) / step, 2);
  return 2 * phase - 1 - rounding;
}

}  // namespace

Tone::Tone(const Node& layer)
    : layer(layer),
      wave(static_cast<Wave>(layer["wave"].AsChoice(kWaveNames, std::size(kWaveNames)))),
      vibrato(layer.Get("vibrato", engine::Vec2(0))),
      fm(layer.Get("fm", engine::Vec2(0))) {}

Samples Tone::Strike() const {
  layer.Require("length");
  const Envelope envelope = Struck(Bounded(layer, "length", 0, 0.005f, 10));
  // Without `every`, each repeat starts as the one before it ends.
  const double every = Bounded(layer, "every", envelope.length, 0, 10);
  const float rise = layer.Get("rise", 0.0f);
  Samples result;
  for (int i = 0; i < layer.Get("repeat", 1); ++i) {
    MixInto(result, Render(Pitch(), RatioOf(i * rise), envelope, i), SampleCount(i * every));
  }
  return result;
}

Samples Tone::Sustain(double seconds) const {
  constexpr double kCrossFade = 0.05;
  // Both fades are linear, so they sum to 1 where the tail is laid over the start: 0.25 meets
  // 0.75.
  return Render(Pitch(), 1, {kCrossFade, seconds, seconds + kCrossFade, 1}, 0);
}

Samples Tone::Play(const std::vector<Note>& notes) const {
  Samples result;
  for (const Note& note : notes) {
    // Key 57 lies 12 below the concert key, so its ratio is 0.5 and it sounds at 220 Hz.
    const Samples played = Render(Glide(kConcertPitch), RatioOf(note.key - kConcertKey), Struck(note.length), note.key);
    MixInto(result, played, SampleCount(note.start), note.strength * note.strength);
  }
  return result;
}

float Tone::Envelope::At(double time) const {
  if (time < attack) return time / attack;
  return time < hold ? 1 : std::pow((length - time) / (length - hold), steepness);
}

Tone::Envelope Tone::Struck(double length) const {
  // A note of 0.002 seconds cuts the default attack to 0.0019. Attack and hold both end by 0.95 of
  // the length, which keeps the divisor `length - hold` in At above 0.
  const double attack = std::min<double>(Bounded(layer, "attack", 0.003f, 0.001f, 10), 0.95 * length);
  return {attack, std::max(attack, length * Bounded(layer, "hold", 0, 0, 0.95f)), length, 2};
}

Glide Tone::Pitch() const { return wave == Wave::Noise ? Glide(kConcertPitch) : Glide(layer.Require("pitch")); }

Samples Tone::Render(const Glide& pitch, double ratio, const Envelope& envelope, int seed) const {
  engine::RandomStream noise(seed + 1);
  Samples result(SampleCount(envelope.length));
  // The phase is summed step by step, since multiplying the time by a changing frequency would
  // make it jump.
  double cycles = 0;
  for (std::size_t i = 0; i < result.size(); ++i) {
    const double time = static_cast<double>(i) / kSampleRate;
    const float level = envelope.At(time);
    const double wobble = RatioOf(vibrato.y * std::sin(kTurn * vibrato.x * time));
    const double step = pitch.At(time / envelope.length) * ratio * wobble / kSampleRate;
    // The overtones that modulation adds die away with the note, as a struck bell's do.
    const double phase = cycles + fm.y * level * std::sin(kTurn * fm.x * cycles) / kTurn;
    cycles += step;

    switch (wave) {
      case Wave::Sine: result[i] = std::sin(kTurn * phase); break;
      case Wave::Triangle: result[i] = 4 * std::abs(phase - std::round(phase)) - 1; break;
      // Two saws half a cycle apart: phase 0.25 gives -0.5 - 0.5 = -1 and phase 0.75 gives 1, with
      // both edges rounded.
      case Wave::Square: result[i] = Saw(phase, step) - Saw(phase + 0.5, step); break;
      case Wave::Saw: result[i] = Saw(phase, step); break;
      case Wave::Noise: result[i] = noise.Range(-1.0f, 1.0f); break;
    }
    result[i] *= level;
  }
  return result;
}

}  // namespace bake
