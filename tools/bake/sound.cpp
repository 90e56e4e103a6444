/*
 * Holds the sample arithmetic and the recipe readers that the renderers share: conversions from
 * seconds, decibels and semitones, mixing, resampling, and checked numbers and glides. A glide
 * read from a node is checked as it is built, so At can divide by its points without further
 * tests.
 */
#include "sound.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace bake {

std::size_t SampleCount(double seconds) { return std::llround(seconds * kSampleRate); }

float GainOf(float decibels) { return std::pow(10.0f, decibels / 20); }

double RatioOf(double semitones) { return std::exp2(semitones / 12); }

void MixInto(Samples& target, const Samples& source, std::size_t offset, float gain) {
  // Resizing also fills any gap before `offset` with silence.
  target.resize(std::max(target.size(), offset + source.size()));
  for (std::size_t i = 0; i < source.size(); ++i) target[offset + i] += gain * source[i];
}

Samples Resample(const Samples& source, double speed) {
  // The curve looks up to two samples ahead, so reads past the end must give silence.
  const auto at = [&](std::size_t index) { return index < source.size() ? source[index] : 0.0f; };
  Samples result(static_cast<std::size_t>(source.size() / speed));
  for (std::size_t i = 0; i < result.size(); ++i) {
    // At speed 0.5, result 5 reads place 2.5: index 2 and t 0.5.
    const auto index = static_cast<std::size_t>(i * speed);
    const auto t = static_cast<float>(i * speed - index);
    const float a = index > 0 ? at(index - 1) : 0, b = at(index), c = at(index + 1), d = at(index + 2);
    // A Catmull-Rom curve through the four nearest samples.
    result[i] = b + 0.5f * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)));
  }
  return result;
}

Glide::Glide(const Node& node) {
  constexpr float kHighest = kSampleRate * 0.45f;
  for (const Node& point : node.IsList() ? node.Items() : std::vector{node}) {
    points.push_back(point.As<float>());
    if (points.back() < 1 || points.back() > kHighest) point.Fail(fmt::format("expected 1 to {} Hz", kHighest));
  }
  if (points.empty()) node.Fail("expected a frequency");
}

double Glide::At(double progress) const {
  const double place = progress * (points.size() - 1);
  const auto index = static_cast<std::size_t>(place);
  if (index + 1 >= points.size()) return points.back();
  // Interpolates by ratio, so the pitch moves evenly: halfway from 100 to 400 Hz is 200. With
  // three points, progress 0.75 gives place 1.5, halfway between the last two.
  return points[index] * std::pow(points[index + 1] / points[index], place - index);
}

float Bounded(const Node& map, std::string_view key, float fallback, float least, float most) {
  // The fallback is not checked, so a caller may pass one outside the range.
  if (!map[key]) return fallback;
  const float value = map[key].As<float>();
  if (value < least || value > most) map[key].Fail(fmt::format("\"{}\" must lie between {} and {}", key, least, most));
  return value;
}

}  // namespace bake
