/*
 * Reads a curve from a content node and samples it as the sum of a keyed part and an oscillating
 * part, either of which is zero when absent. A constant is a single key at time 0, and so is the
 * "around" of an oscillator. All values pass through ReadValue, which holds the curve to one
 * width.
 */
#include "engine/animation/curve.h"

#include <algorithm>
#include <cstdint>

#include "engine/base/random.h"
#include "engine/base/text.h"

namespace engine {
namespace {

/// Four numbers from -1 to 1 that depend on `step` alone.
Vec4 NoisePoint(double step) {
  // Seeding by the step lets neighbouring cycles agree on the point they share without storing it.
  // The signed cast comes first because a negative double has no defined conversion to an unsigned
  // integer.
  RandomStream stream(static_cast<std::uint64_t>(static_cast<std::int64_t>(step)));
  return {stream.Range(-1.f, 1.f), stream.Range(-1.f, 1.f), stream.Range(-1.f, 1.f), stream.Range(-1.f, 1.f)};
}

/// The harmonic mean, which keeps a cubic from overshooting its keys; flat where the direction changes.
float SlopeBetween(float before, float after) { return before * after > 0 ? 2 * before * after / (before + after) : 0; }

}  // namespace

Curve::Curve(const Node& node) {
  if (!node.IsMap()) {
    keys.push_back({.value = ReadValue(node)});
  } else if (!ReadWave(node)) {
    ReadKeys(node);
    FindSlopes();
  }
}

bool Curve::ReadWave(const Node& node) {
  constexpr std::pair<std::string_view, Wave> kWaves[] = {
      {"sine", Wave::Sine}, {"bounce", Wave::Bounce}, {"noise", Wave::Noise}, {"spin", Wave::Spin}};
  for (const auto& [name, kind] : kWaves) {
    if (!node[name]) continue;
    node.AllowKeys({name, "period", "phase", "around"});
    wave = kind;
    amplitude = ReadValue(node[name]);
    period = node.Get("period", period);
    phase = node.Get("phase", phase);
    // SampleWave divides by the period.
    if (period <= 0) node.Fail("a period must be above 0");
    if (node["around"]) keys.push_back({.value = ReadValue(node["around"])});
    return true;
  }
  return false;
}

void Curve::ReadKeys(const Node& node) {
  std::optional<Ease> usualEase;
  if (node["ease"]) usualEase = node["ease"].As<Ease>();
  for (const auto& [label, value] : node.Entries()) {
    if (label == "ease") continue;
    const std::size_t blank = label.find(' ');
    // Without a blank, `blank` is npos and substr gives the whole label.
    const std::optional<float> time = ParseFloat(label.substr(0, blank));
    if (!time) value.Fail("\"" + label + "\" is neither a time nor one of sine, bounce, noise and spin");
    // Times must strictly rise: SampleKeys searches them by halves, and both it and FindSlopes
    // divide by the gap between neighbours.
    if (!keys.empty() && *time <= keys.back().time) value.Fail("keys must be in order of time");
    Key key{.time = *time, .value = ReadValue(value), .ease = usualEase};
    if (blank != std::string::npos) key.ease = value.WithText(label.substr(blank + 1)).As<Ease>();
    // A switch takes Step even when its label or the track names another ease.
    if (value.IsScalar() && (value.Text() == "true" || value.Text() == "false")) key.ease = Ease::Step;
    keys.push_back(key);
  }
  // A map with nothing but "ease" gets here without keys, and Length relies on there being a last
  // one.
  if (keys.empty()) node.Fail("a track needs a key");
}

// A single number or a boolean fills all axes and leaves `width` alone, so it goes with any other
// value. The first list or colour fixes the width: after [1, 2, 3] a 0 is fine, but [1, 2] fails.
Vec4 Curve::ReadValue(const Node& node) {
  if (!node.IsList()) {
    const std::string& text = node.Text();
    if (text == "true" || text == "false") return Vec4(text == "true" ? 1 : 0);
    if (!text.starts_with('#')) return Vec4(node.As<float>());
  }
  const int given = node.IsList() ? static_cast<int>(node.Items().size()) : 4;
  if (given < 2 || given > 4) node.Fail("expected two to four numbers");
  if (width != 1 && width != given) node.Fail("the values of a track must all have the same number of numbers");
  width = given;
  if (!node.IsList()) return node.As<Color>().ToVec4();
  Vec4 value{0};
  for (int axis = 0; axis < given; ++axis) value[axis] = node.Items()[axis].As<float>();
  return value;
}

void Curve::FindSlopes() {
  // The first and last keys keep a slope of 0, so the curve starts and ends gently. A key with
  // slopes of 1 before and 3 after it gets 2 * 1 * 3 / (1 + 3) = 1.5.
  for (std::size_t i = 1; i + 1 < keys.size(); ++i) {
    const Vec4 before = (keys[i].value - keys[i - 1].value) / (keys[i].time - keys[i - 1].time);
    const Vec4 after = (keys[i + 1].value - keys[i].value) / (keys[i + 1].time - keys[i].time);
    for (int axis = 0; axis < 4; ++axis) keys[i].slope[axis] = SlopeBetween(before[axis], after[axis]);
  }
}

float Curve::Length() const {
  if (wave == Wave::None) return keys.back().time;
  // A spin never comes round to its start, so it adds nothing to the length of a clip.
  return wave == Wave::Spin ? 0 : period;
}

Vec4 Curve::Sample(float keyTime, double clock) const { return SampleKeys(keyTime) + SampleWave(clock); }

Vec4 Curve::SampleKeys(float time) const {
  if (keys.empty()) return Vec4(0);
  // Finds the first key later than `time`; a time right on a key thus belongs to the span that
  // begins there. Outside the keys the nearest one holds.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;
  const Key& from = *(next - 1);
  const Key& to = *next;
  const float span = to.time - from.time;
  const float t = (time - from.time) / span;
  if (to.ease) return glm::mix(from.value, to.value, Eased(*to.ease, t));
  // A cubic Hermite curve, split into a smooth step and what the slopes add to it. Slopes are per
  // second, hence the span: halfway through 2 seconds, slopes of 1 and 0 add 0.5 * (2 * 0.25) =
  // 0.25.
  const Vec4 bulge = (from.slope * (1 - t) - to.slope * t) * (span * t * (1 - t));
  return glm::mix(from.value, to.value, t * t * (3 - 2 * t)) + bulge;
}

Vec4 Curve::SampleWave(double clock) const {
  if (wave == Wave::None) return Vec4(0);
  // Stays in double until the whole cycles are off, because the clock only grows and a float would
  // lose the fraction. Floor keeps `part` from 0 to 1 for negative cycles too: -0.25 splits into
  // -1 and 0.75.
  const double cycles = clock / period + phase;
  const double whole = std::floor(cycles);
  const auto part = static_cast<float>(cycles - whole);
  switch (wave) {
    case Wave::Sine: return amplitude * std::sin(2 * kPi * part);
    case Wave::Bounce: return amplitude * std::sin(kPi * part);
    case Wave::Noise:
      // The point at `whole + 1` is where the next cycle starts, so the noise has no jumps.
      return amplitude * glm::mix(NoisePoint(whole), NoisePoint(whole + 1), Eased(Ease::InOutSine, part));
    // Spin keeps growing by the amplitude each period: 360 with a period of 2 and no phase is 450
    // at 2.5 seconds.
    default: return amplitude * static_cast<float>(cycles);
  }
}

}  // namespace engine
