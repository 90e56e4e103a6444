#pragma once

#include <cmath>

#include "sound.h"

namespace bake {

/// A two-pole state-variable filter, which stays stable while its frequency sweeps.
class Filter {
 public:
  struct Bands {
    float low, band, high;
  };

  /// The resonance at which the filter has no peak.
  static constexpr float kFlat = 0.707f;

  Filter(double hertz, float resonance) : damping(1 / resonance) { Tune(hertz); }

  void Tune(double hertz) { slope = static_cast<float>(std::tan(kTurn / 2 * hertz / kSampleRate)); }

  Bands Step(float input) {
    const float high = (input - (damping + slope) * bandState - lowState) / (1 + slope * (damping + slope));
    const float band = slope * high + bandState;
    const float low = slope * band + lowState;
    bandState = slope * high + band;
    lowState = slope * band + low;
    return {low, band, high};
  }

 private:
  float damping, slope = 0, bandState = 0, lowState = 0;
};

}  // namespace bake
