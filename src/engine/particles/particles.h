#pragma once

#include <cstdint>

namespace engine {

/// The particles of the scene. They draw on random numbers of their own, so no effect changes the course of a run.
class Particles {
 public:
  /// Moves every emitter on by the frame's game time.
  static void Update();
  static std::uint64_t NextSeed();
};

}  // namespace engine
