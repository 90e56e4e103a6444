#include "engine/platform/frame_pacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace engine {

float FramePacer::WaitForFrame(int framesPerSecond) {
  if (!std::exchange(waited, false)) SleepUntilDue(framesPerSecond);
  const Clock::time_point now = Clock::now();
  const std::chrono::duration<float> elapsed = now - lastFrame;
  lastFrame = now;
  return elapsed.count();
}

void FramePacer::WaitToShow(int framesPerSecond) {
  SleepUntilDue(framesPerSecond);
  waited = true;
}

void FramePacer::Restart() {
  lastFrame = Clock::now();
  due = lastFrame;
  waited = false;
}

void FramePacer::SleepUntilDue(int framesPerSecond) {
  const Clock::duration period = Clock::duration(std::chrono::seconds(1)) / framesPerSecond;
  // Counting from when the last frame was due keeps the rate exact; a late frame is not made up for by a burst.
  due = std::max(due + period, Clock::now());
  std::this_thread::sleep_until(due);
}

}  // namespace engine
