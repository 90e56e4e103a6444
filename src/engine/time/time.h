#pragma once

#include <cstdint>

namespace engine {

/// The two clocks, in seconds. Both move only from frame to frame; game time is real time times the time scale.
class Time {
 public:
  static constexpr float kPhysicsStep = 0.02f;
  static constexpr float kLongestFrame = 0.1f;

  /// The game time that this frame covers: 0 while the time scale is 0.
  static float Delta() { return delta; }
  static float RealDelta() { return realDelta; }
  static double Now() { return now; }
  static double RealNow() { return realNow; }
  static std::int64_t Frame() { return frame; }

  static float Scale() { return scale; }
  /// Takes effect with the next frame.
  static void SetScale(float value) { scale = value > 0 ? value : 0; }

  /// Begins a frame, `realSeconds` after the one before.
  static void Advance(float realSeconds);
  /// Whether another physics step is due in this frame; counts it as made.
  static bool TakePhysicsStep();
  static void Reset();

 private:
  static inline float delta = 0, realDelta = 0, scale = 1;
  static inline double now = 0, realNow = 0, physicsNow = 0;
  static inline std::int64_t frame = 0;
};

inline constexpr double kClockTolerance = 1e-4;

/// Whether a clock has reached a moment, forgiving the rounding of many small steps.
constexpr bool HasReached(double clock, double moment) { return clock >= moment - kClockTolerance; }

}  // namespace engine
