#pragma once

#include <cstdint>

#include "engine/base/math.h"

namespace engine {

/// A seeded sequence of random numbers that is the same on every machine.
class RandomStream {
 public:
  RandomStream() = default;
  explicit RandomStream(std::uint64_t seed) : state(seed) {}

  std::uint64_t Bits();
  /// From 0 up to 1.
  float Value();
  float Range(float min, float max) { return min + (max - min) * Value(); }
  /// From `min` up to but not including `end`; `min` when that is empty.
  int Range(int min, int end);
  Vec3 InsideSphere();

 private:
  std::uint64_t state = 1;
};

/// The game's one source of chance. What only changes the picture keeps a stream of its own.
class Random {
 public:
  static void Seed(std::uint64_t seed) { stream = RandomStream(seed); }

  static float Value() { return stream.Value(); }
  static float Range(float min, float max) { return stream.Range(min, max); }
  static int Range(int min, int end) { return stream.Range(min, end); }
  /// An index into a list of `size` entries.
  static int Index(std::size_t size) { return stream.Range(0, static_cast<int>(size)); }
  static Vec3 InsideSphere() { return stream.InsideSphere(); }

 private:
  static inline RandomStream stream{1};
};

}  // namespace engine
