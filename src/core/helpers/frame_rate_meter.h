#pragma once

#include "engine/time/time.h"

namespace dravik {

/// Averages the frame rate over samples of half a second. The first sample is the first frame alone.
class FrameRateMeter {
 public:
  /// Counts this frame; true when that ends a sample.
  bool Sample() {
    using engine::Time;
    if (Time::RealDelta() == 0) return false;
    timeleft -= Time::Delta();
    accum += 1 / Time::RealDelta();
    ++frames;
    if (timeleft > 0) return false;
    fps = accum / static_cast<float>(frames);
    timeleft = updateInterval;
    accum = 0;
    frames = 0;
    return true;
  }

  float FramesPerSecond() const { return fps; }

 private:
  float updateInterval = 0.5f;
  float timeleft = 0, accum = 0, fps = 0;
  int frames = 0;
};

}  // namespace dravik
