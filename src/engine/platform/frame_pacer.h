#pragma once

#include <chrono>

namespace engine {

/// Holds the loop to a frame rate by sleeping.
class FramePacer {
 public:
  /// Sleeps until the next frame is due, and returns the real seconds since the last one began.
  float WaitForFrame(int framesPerSecond);
  /// Counts from now, so that time spent suspended is nobody's frame time.
  void Restart();

 private:
  using Clock = std::chrono::steady_clock;

  Clock::time_point lastFrame = Clock::now();
  Clock::time_point due = lastFrame;
};

}  // namespace engine
