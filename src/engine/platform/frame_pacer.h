#pragma once

#include <chrono>

namespace engine {

/// Holds the loop to a frame rate by sleeping. A frame that is shown waits until it is due before it is shown, so that
/// the pictures come evenly however long each took to draw.
class FramePacer {
 public:
  /// Returns the real seconds since the last frame began. Sleeps until the frame is due, unless the last frame slept
  /// before it was shown.
  float WaitForFrame(int framesPerSecond);
  /// Sleeps until the frame that has just been drawn is due to be shown, unless it slept at its start.
  void WaitToShow(int framesPerSecond);
  /// Counts from now, so that time spent suspended is nobody's frame time.
  void Restart();

 private:
  using Clock = std::chrono::steady_clock;

  void SleepUntilDue(int framesPerSecond);

  Clock::time_point lastFrame = Clock::now();
  Clock::time_point due = lastFrame;
  bool shownWhenDue = false;
  bool sleptThisFrame = false;
};

}  // namespace engine
