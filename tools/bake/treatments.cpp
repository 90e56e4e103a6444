/*
 * Changes finished samples: Treat runs the treatments a recipe names, one after another on the
 * same buffer, and Reverberate builds a separate hall sound from a dry one. The order in Treat
 * matters, because each step hears the result of the one before, and chorus and echo lengthen the
 * buffer for their tails. The reverb feeds parallel delay lines from the dry sound, then passes
 * their sum through all-pass stages and a high-pass filter.
 */
#include "treatments.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "filter.h"

namespace bake {
namespace {

double Oscillation(double hertz, std::size_t sample) { return std::sin(kTurn * hertz * sample / kSampleRate); }

// `band` picks which output of the filter is kept, so one loop serves all three filter kinds. The
// glide is spread over the whole buffer, however long it is.
void Sweep(Samples& samples, const Glide& frequency, float resonance, float Filter::Bands::*band) {
  constexpr int kSamplesPerTuning = 8;
  Filter filter(frequency.At(0), resonance);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    if (i % kSamplesPerTuning == 0) filter.Tune(frequency.At(static_cast<double>(i) / samples.size()));
    samples[i] = filter.Step(samples[i]).*band;
  }
}

void Drive(Samples& samples, float amount) {
  // Starts just above 0 so that silence does not divide by 0. Dividing by the peak makes the
  // effect independent of the input's loudness: the new peak is tanh(amount), about 0.76 for 1 and
  // 0.995 for 3.
  float peak = 1e-9f;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  for (float& sample : samples) sample = std::tanh(amount * sample / peak);
}

/// Keeps some of the dry sound, so that a robot's words can still be made out.
void Ring(Samples& samples, float hertz) {
  // The factor swings between -0.2 and 1.
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] *= 0.4 + 0.6 * Oscillation(hertz, i);
}

void Tremolo(Samples& samples, float hertz, float depth) {
  // The factor swings between 1 - depth and 1, so the sound never gets louder.
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] *= 1 - depth * (0.5 - 0.5 * Oscillation(hertz, i));
}

void Chorus(Samples& samples, float amount) {
  struct Copy {
    double delay, wander, hertz;
  };
  constexpr std::array kCopies = {Copy{0.014, 0.003, 0.9}, Copy{0.023, 0.002, 1.7}};
  // Room for the longest delay, 0.023 + 0.002 seconds, to ring out.
  samples.resize(samples.size() + SampleCount(0.03));
  // Both copies read this snapshot; reading `samples` would feed the first copy into the second.
  const Samples dry = samples;
  for (const Copy& copy : kCopies) {
    for (std::size_t i = 0; i < dry.size(); ++i) {
      const double place = i - (copy.delay + copy.wander * Oscillation(copy.hertz, i)) * kSampleRate;
      if (place < 0) continue;
      const auto index = static_cast<std::size_t>(place);
      // The delay is never below 0.011 seconds, so `index + 1` stays behind `i` and inside the
      // buffer.
      samples[i] += amount * std::lerp(dry[index], dry[index + 1], static_cast<float>(place - index));
    }
  }
}

void Echo(Samples& samples, const Node& setting) {
  constexpr float kInaudible = 0.002f;
  const auto echo = setting.As<engine::Vec2>();
  const float seconds = echo.x, feedback = echo.y;
  if (seconds <= 0 || feedback <= 0 || feedback > 0.9f) setting.Fail("expected [seconds, feedback up to 0.9]");
  const std::size_t delay = SampleCount(seconds);
  // The number of passes until feedback^n drops to 0.002: a feedback of 0.5 gives 8.97, rounded up
  // to 9. The limit of 0.9 keeps the tail to 59 delays.
  const auto repeats = static_cast<std::size_t>(std::ceil(std::log(kInaudible) / std::log(feedback)));
  samples.resize(samples.size() + repeats * delay);
  // Running forwards in place matters: samples[i - delay] already holds its own echoes, so one
  // addition yields the whole series.
  for (std::size_t i = delay; i < samples.size(); ++i) samples[i] += feedback * samples[i - delay];
}

/// One reflection that goes round and round, duller each time.
void AddReflection(Samples& wet, const Samples& dry, std::size_t delay, double decaySeconds) {
  constexpr float kBrightness = 0.6f;
  // Sets the loss per round so that the level falls by 60 dB over `decaySeconds`: a delay of a
  // quarter of that time loses 15 dB each round.
  const float feedback = GainOf(-60.0 * delay / SampleCount(decaySeconds));
  Samples line(delay);
  float dulled = 0;
  for (std::size_t i = 0, slot = 0; i < wet.size(); ++i, slot = slot + 1 == delay ? 0 : slot + 1) {
    // The slot is read before it is overwritten below, so it holds what went in `delay` samples
    // ago.
    wet[i] += line[slot];
    dulled += kBrightness * (line[slot] - dulled);
    line[slot] = (i < dry.size() ? dry[i] : 0) + feedback * dulled;
  }
}

/// An all-pass stage: it smears clicks without colouring the sound.
void Diffuse(Samples& samples, std::size_t delay) {
  constexpr float kSmear = 0.6f;
  Samples line(delay);
  for (std::size_t i = 0, slot = 0; i < samples.size(); ++i, slot = slot + 1 == delay ? 0 : slot + 1) {
    // Both steps need the same factor for an all-pass. A single 1 comes out as -0.6 at once, 0.64
    // after one delay and 0.384 after two.
    const float stored = samples[i] + kSmear * line[slot];
    samples[i] = line[slot] - kSmear * stored;
    line[slot] = stored;
  }
}

}  // namespace

std::vector<std::string_view> WithTreatmentKeys(std::vector<std::string_view> keys) {
  // A treatment added to Treat needs its key here as well.
  keys.insert(keys.end(),
              {"speed", "lowpass", "bandpass", "highpass", "resonance", "drive", "ring", "tremolo", "chorus", "echo"});
  return keys;
}

void Treat(Samples& samples, const Node& settings) {
  // Speed comes first, so the hertz and seconds of later treatments apply to the sound as it will
  // be heard.
  if (settings["speed"]) samples = Resample(samples, Bounded(settings, "speed", 1, 0.25f, 4));
  const float resonance = Bounded(settings, "resonance", Filter::kFlat, 0.5f, 20);
  if (const Node glide = settings["lowpass"]) Sweep(samples, Glide(glide), resonance, &Filter::Bands::low);
  if (const Node glide = settings["bandpass"]) Sweep(samples, Glide(glide), resonance, &Filter::Bands::band);
  if (const Node glide = settings["highpass"]) Sweep(samples, Glide(glide), resonance, &Filter::Bands::high);
  if (const Node drive = settings["drive"]) Drive(samples, drive.As<float>());
  if (const Node ring = settings["ring"]) Ring(samples, ring.As<float>());
  if (const Node tremolo = settings["tremolo"]) {
    const auto rateAndDepth = tremolo.As<engine::Vec2>();
    Tremolo(samples, rateAndDepth.x, rateAndDepth.y);
  }
  if (const Node chorus = settings["chorus"]) Chorus(samples, chorus.As<float>());
  if (const Node echo = settings["echo"]) Echo(samples, echo);
}

Samples Reverberate(const Samples& dry, int ear) {
  constexpr double kDecaySeconds = 1.3;
  // Primes, so that the reflections never fall together.
  constexpr std::size_t kReflections[2][6] = {{809, 941, 1069, 1213, 1361, 1499}, {839, 911, 1103, 1187, 1399, 1531}};
  constexpr std::size_t kDiffusers[2][3] = {{383, 229, 97}, {367, 251, 107}};
  constexpr float kGain = 0.27f;

  // The extra length lets the reflections of the last dry sample die away. The dry sound itself is
  // not part of the result.
  Samples wet(dry.size() + SampleCount(kDecaySeconds));
  for (const std::size_t delay : kReflections[ear]) AddReflection(wet, dry, delay, kDecaySeconds);
  for (const std::size_t delay : kDiffusers[ear]) Diffuse(wet, delay);
  Filter rumble(200, Filter::kFlat);
  for (float& sample : wet) sample = kGain * rumble.Step(sample).high;
  return wet;
}

}  // namespace bake
