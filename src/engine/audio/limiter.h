#pragma once

#include <cstdint>
#include <span>

namespace engine {

/// Turns the mix into 16-bit samples without clipping a loud moment: where a sample would pass the ceiling, the mix is
/// turned down at once, and back up slowly afterwards. A mix that stays below the ceiling passes untouched.
class Limiter {
 public:
  /// Just below full scale, as converting to the hardware's rate may add a little to the peaks.
  static constexpr float kCeiling = 0.95f * INT16_MAX;

  /// `mix` holds stereo frames in the units of 16-bit samples.
  void Apply(std::span<const float> mix, std::span<std::int16_t> samples);

 private:
  /// The share by which the mix is turned down.
  float cut = 0;
};

}  // namespace engine
