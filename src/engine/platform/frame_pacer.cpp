#include "engine/platform/frame_pacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace engine {

float FramePacer::WaitForFrame(int framesPerSecond) {
  // Each frame sleeps once: before it is shown, or here if the last one was not shown.
  sleptThisFrame = !std::exchange(shownWhenDue, false);
  if (sleptThisFrame) SleepUntilDue(framesPerSecond);
  const Clock::time_point now = Clock::now();
  const std::chrono::duration<float> elapsed = now - lastFrame;
  lastFrame = now;
  return elapsed.count();
}

void FramePacer::WaitToShow(int framesPerSecond) {
  if (!std::exchange(sleptThisFrame, true)) SleepUntilDue(framesPerSecond);
  shownWhenDue = true;
}

void FramePacer::Restart() {
  lastFrame = Clock::now();
  due = lastFrame;
  shownWhenDue = false;
}

void FramePacer::SleepUntilDue(int framesPerSecond) {
  const Clock::duration period = Clock::duration(std::chrono::seconds(1)) / framesPerSecond;
  // Counting from when the last frame was due keeps the rate exact; a late frame is not made up for by a burst.
  due = std::max(due + period, Clock::now());
  std::this_thread::sleep_until(due);
}

}  // namespace engine
