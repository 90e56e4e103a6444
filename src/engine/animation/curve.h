#pragma once

#include <optional>
#include <vector>

#include "engine/content/node.h"
#include "engine/tween/ease.h"

namespace engine {

/// Up to four numbers over time: a constant, keys or an oscillator.
class Curve {
 public:
  explicit Curve(const Node& node);

  /// Keys are read at `keyTime`, which a looping clip wraps; oscillators at `clock`, which only grows.
  Vec4 Sample(float keyTime, double clock) const;
  /// Whether Sample gives the value itself; a bare oscillator only gives what to add to the value at rest.
  bool HasKeys() const { return !keys.empty(); }
  /// The time of the last key, or the period.
  float Length() const;
  /// How many numbers its values were written with; 1 stands for any width.
  int Width() const { return width; }

 private:
  enum class Wave { None, Sine, Bounce, Noise, Spin };

  struct Key {
    float time = 0;
    Vec4 value{0};
    /// How the curve comes to this key; without one, along the slopes.
    std::optional<Ease> ease = {};
    Vec4 slope{0};
  };

  bool ReadWave(const Node& node);
  void ReadKeys(const Node& node);
  Vec4 ReadValue(const Node& node);
  void FindSlopes();
  Vec4 SampleKeys(float time) const;
  Vec4 SampleWave(double clock) const;

  std::vector<Key> keys;
  Wave wave = Wave::None;
  Vec4 amplitude{0};
  float period = 1;
  float phase = 0;
  int width = 1;
};

}  // namespace engine
