#pragma once

#include <vector>

#include "score.h"

namespace bake {

/// The synthesiser: one oscillator with an envelope, as a layer with `wave` describes it.
class Tone {
 public:
  explicit Tone(const Node& layer);

  /// The layer's own `pitch` and `length`, with its repeats.
  Samples Strike() const;
  /// An even sound that fades in over a short while and out over the same while after `seconds`: wrapped around, it is
  /// a loop of that length. Its pitch must make a whole number of cycles in that time.
  Samples Sustain(double seconds) const;
  Samples Play(const std::vector<Note>& notes) const;

 private:
  enum class Wave { Sine, Triangle, Square, Saw, Noise };
  struct Envelope {
    double attack, hold, length, steepness;
    float At(double time) const;
  };

  Envelope Struck(double length) const;
  Samples Render(const Glide& pitch, double ratio, const Envelope& envelope, int seed) const;
  Glide Pitch() const;

  Node layer;
  Wave wave;
  engine::Vec2 vibrato, fm;
};

}  // namespace bake
