/*
 * Renders a list of notes to one mono layer with FluidSynth. The notes become key moves in order
 * of time, and the synthesiser sounds from each move to the next, so that a key changes exactly at
 * its sample. The synthesiser is made on the first Play and kept for later ones, which is why each
 * Play ends by silencing it.
 */
#include "band.h"

#include <fluidsynth.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <tuple>

namespace bake {
namespace {

// Channels count from 0, so 9 is the tenth, which General MIDI keeps for percussion.
constexpr int kMelodyChannel = 0, kDrumChannel = 9;
constexpr int kLastProgram = 127, kFullVelocity = 127;
constexpr double kRingOutSeconds = 2.5;

/// A key going down, or up when its velocity is 0.
struct KeyMove {
  std::size_t sample;
  int velocity, key;
};

std::vector<KeyMove> KeyMovesOf(const std::vector<Note>& notes) {
  std::vector<KeyMove> moves;
  for (const Note& note : notes) {
    moves.push_back({SampleCount(note.start), static_cast<int>(note.strength * kFullVelocity), note.key});
    moves.push_back({SampleCount(note.start + note.length), 0, note.key});
  }
  // At the same sample, velocity 0 sorts first. A key that ends and starts again at once goes up
  // before it goes down; the other way round, the new note would be cut off.
  std::ranges::sort(moves, {}, [](const KeyMove& move) { return std::tuple(move.sample, move.velocity, move.key); });
  return moves;
}

}  // namespace

struct Band::Synthesiser {
  explicit Synthesiser(const std::filesystem::path& soundFont) {
    fluid_settings_setnum(settings.get(), "synth.sample-rate", kSampleRate);
    fluid_settings_setint(settings.get(), "synth.reverb.active", 0);
    fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
    fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
    synth.reset(new_fluid_synth(settings.get()));
    if (!synth || fluid_synth_sfload(synth.get(), soundFont.c_str(), 1) == FLUID_FAILED) {
      throw std::runtime_error(fmt::format("The sound font {} cannot be loaded.", soundFont.string()));
    }
  }

  /// Lets the instruments sound until `samples` is `length` long.
  void PlayOn(Samples& samples, std::size_t length) {
    // `length` may not be less than the present size, since the difference is unsigned; the sorted
    // moves see to that.
    const std::size_t start = samples.size();
    if (length == start) return;
    Samples left(length - start), right(length - start);
    fluid_synth_write_float(synth.get(), left.size(), left.data(), 0, 1, right.data(), 0, 1);
    MixInto(samples, left, start);
    MixInto(samples, right, start);
  }

  // Declared before the synth and so destroyed after it, because a synth needs its settings for as
  // long as it lives.
  std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings{new_fluid_settings(),
                                                                               delete_fluid_settings};
  std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth{nullptr, delete_fluid_synth};
};

Band::Band(std::filesystem::path soundFont) : soundFont(std::move(soundFont)) {}

// Defined here, where Synthesiser is a complete type, because the unique_ptr has to delete it.
Band::~Band() = default;

Samples Band::Play(const Node& instrument, const std::vector<Note>& notes) {
  const bool isDrums = instrument.Text() == "drums";
  const int program = isDrums ? 0 : instrument.As<int>();
  if (program < 0 || program > kLastProgram) instrument.Fail("expected \"drums\" or a program from 0 to 127");

  if (!synthesiser) synthesiser = std::make_unique<Synthesiser>(soundFont);
  fluid_synth_t* synth = synthesiser->synth.get();
  const int channel = isDrums ? kDrumChannel : kMelodyChannel;
  fluid_synth_program_change(synth, channel, program);

  Samples samples;
  for (const KeyMove& move : KeyMovesOf(notes)) {
    synthesiser->PlayOn(samples, move.sample);
    fluid_synth_noteon(synth, channel, move.key, move.velocity);
  }
  const std::size_t ringOut = SampleCount(kRingOutSeconds);
  synthesiser->PlayOn(samples, samples.size() + ringOut);
  // The fade runs from the end: the last sample is multiplied by 0, the first of the ring-out by
  // almost 1.
  for (std::size_t i = 0; i < ringOut; ++i) samples[samples.size() - 1 - i] *= static_cast<float>(i) / ringOut;

  // Nothing of this layer may sound on into the next one.
  fluid_synth_all_sounds_off(synth, channel);
  Samples discarded;
  synthesiser->PlayOn(discarded, SampleCount(0.01));
  return samples;
}

}  // namespace bake
