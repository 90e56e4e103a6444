/*
 * Measures a clip and shapes it for delivery: loudness, loop, end and ceiling. Apart from the two
 * meters, the public functions change the sound in place. The channels must be equally long, since
 * the length is mostly read from the first.
 */
#include "mastering.h"

#include <algorithm>
#include <cmath>

#include "filter.h"

namespace bake {
namespace {

// Keeps the logarithms finite: silence gives a loudness of -120 dB and a peak of -240 dB.
constexpr double kSilence = 1e-12;

float LargestAt(const Sound& sound, std::size_t index) {
  float largest = 0;
  for (const Samples& channel : sound) largest = std::max(largest, std::abs(channel[index]));
  return largest;
}

}  // namespace

float LoudnessOf(const Sound& sound) {
  const std::size_t window = SampleCount(0.2);
  std::vector<double> power(sound.front().size());
  for (const Samples& channel : sound) {
    // The ear makes little of the deepest bass and more of what lies above about 1.5 kHz.
    Filter bass(70, 0.5f), presence(1500, Filter::kFlat);
    for (std::size_t i = 0; i < channel.size(); ++i) {
      const Filter::Bands bands = presence.Step(bass.Step(channel[i]).high);
      const float heard = bands.low + 1.8f * bands.band + 1.6f * bands.high;
      power[i] += heard * heard;
    }
  }
  double sum = 0, loudest = kSilence;
  for (std::size_t i = 0; i < power.size(); ++i) {
    // A running sum over the last 0.2 seconds. It is divided by the full window even before that
    // has filled, so a steady sound of 0.1 seconds counts about 3 dB quieter.
    sum += power[i] - (i >= window ? power[i - window] : 0);
    loudest = std::max(loudest, sum / window);
  }
  return 10 * std::log10(loudest);
}

float PeakOf(const Sound& sound) {
  float peak = kSilence;
  for (std::size_t i = 0; i < sound.front().size(); ++i) peak = std::max(peak, LargestAt(sound, i));
  return 20 * std::log10(peak);
}

void SetLoudness(Sound& sound, float decibels) {
  const float gain = GainOf(decibels - LoudnessOf(sound));
  for (Samples& channel : sound) {
    for (float& sample : channel) sample *= gain;
  }
}

void WrapAround(Sound& sound, std::size_t length) {
  for (Samples& channel : sound) {
    // The modulo lets a tail longer than the loop go round several times: with length 100, sample
    // 230 lands on 30. `length` must be above 0.
    for (std::size_t i = length; i < channel.size(); ++i) channel[i % length] += channel[i];
    channel.resize(length);
  }
}

void TrimEnd(Sound& sound) {
  const float audible = GainOf(-54);
  std::size_t length = sound.front().size();
  while (length > 1 && LargestAt(sound, length - 1) < audible) --length;
  const std::size_t fade = std::min(length, SampleCount(0.005));
  for (Samples& channel : sound) {
    channel.resize(length);
    for (std::size_t i = 0; i < fade; ++i) channel[length - 1 - i] *= static_cast<float>(i) / fade;
  }
}

void Limit(Sound& sound, bool loops) {
  const float ceiling = GainOf(kCeiling);
  const float attackStep = 1.0f / SampleCount(0.004), releaseStep = 1.0f / SampleCount(0.12);
  const std::size_t length = sound.front().size();
  if (length == 0) return;
  Samples gain(length);
  // The channels share one gain, which keeps their balance. A peak of 1.0 gets about 0.79, and
  // what lies under the ceiling gets 1.
  for (std::size_t i = 0; i < length; ++i) gain[i] = ceiling / std::max(ceiling, LargestAt(sound, i));

  // A second lap carries the slopes across the seam of a loop.
  const std::size_t span = loops ? 2 * length : length;
  const auto at = [&](std::size_t index) -> float& { return gain[index % length]; };
  // The backward pass makes the gain fall over up to 4 ms before a peak, the forward pass makes it
  // recover over up to 120 ms. Both only lower values, so the ceiling still holds.
  for (std::size_t i = span - 1; i > 0; --i) at(i - 1) = std::min(at(i - 1), at(i) + attackStep);
  for (std::size_t i = 1; i < span; ++i) at(i) = std::min(at(i), at(i - 1) + releaseStep);
  for (Samples& channel : sound) {
    for (std::size_t i = 0; i < length; ++i) channel[i] *= gain[i];
  }
}

}  // namespace bake
