#pragma once

#include <numbers>
#include <vector>

#include "engine/audio/wave_file.h"
#include "engine/content/node.h"

namespace bake {

using engine::kSampleRate;
using engine::Node;

constexpr double kTurn = 2 * std::numbers::pi;

/// One channel of sound; full scale is 1.
using Samples = std::vector<float>;
/// One channel, or the left and the right one, of equal length.
using Sound = std::vector<Samples>;

std::size_t SampleCount(double seconds);
float GainOf(float decibels);
/// The factor by which a frequency changes over an interval.
double RatioOf(double semitones);

/// Adds `source` to `target` from sample `offset` on, lengthening `target` as needed.
void MixInto(Samples& target, const Samples& source, std::size_t offset = 0, float gain = 1);
/// Plays `source` faster or slower, which changes its pitch too.
Samples Resample(const Samples& source, double speed);

/// A frequency that glides through its points at even intervals. Written as one number or a list.
class Glide {
 public:
  explicit Glide(double hertz) : points{hertz} {}
  explicit Glide(const Node& node);

  /// `progress` runs from 0 to 1.
  double At(double progress) const;

 private:
  std::vector<double> points;
};

/// The number under `key`, which must lie between `least` and `most`.
float Bounded(const Node& map, std::string_view key, float fallback, float least, float most);

}  // namespace bake
