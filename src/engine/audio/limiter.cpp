#include "engine/audio/limiter.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/wave_file.h"

namespace engine {
namespace {

/// The mix comes back up with this time constant, in seconds: slowly enough not to be heard pumping.
constexpr float kRelease = 0.2f;
constexpr float kKeptPerFrame = 1 - 1 / (kRelease * kSampleRate);
/// Below this the cut is nothing: it is forgotten before it needs numbers too small to be quick.
constexpr float kLeastCut = 1e-6f;

}  // namespace

void Limiter::Apply(std::span<const float> mix, std::span<std::int16_t> samples) {
  for (std::size_t at = 0; at + 1 < mix.size(); at += 2) {
    const float peak = std::max(std::abs(mix[at]), std::abs(mix[at + 1]));
    cut = std::max(cut * kKeptPerFrame, peak > kCeiling ? 1 - kCeiling / peak : 0.0f);
    if (cut < kLeastCut) cut = 0;
    for (std::size_t side = at; side < at + 2; ++side) {
      samples[side] = static_cast<std::int16_t>(std::lround(std::clamp(mix[side] * (1 - cut), -kCeiling, kCeiling)));
    }
  }
}

}  // namespace engine
