#pragma once

#include <cstdint>
#include <functional>
#include <span>

namespace engine {

/// The speakers. They ask for 16-bit stereo at the rate they were opened with, which SDL converts to what the hardware
/// takes. They ask on a thread of their own, so `fill` must be quick: no file, no allocation, no log.
class SoundOutput {
 public:
  /// Fills the samples, the two channels interleaved.
  using Fill = std::function<void(std::span<std::int16_t> samples)>;

  /// Throws when there is no sound device.
  SoundOutput(int sampleRate, Fill fill);
  ~SoundOutput();
  SoundOutput(const SoundOutput&) = delete;
  SoundOutput& operator=(const SoundOutput&) = delete;

  /// While paused, the speakers play silence and `fill` is not called. They open paused.
  void SetPaused(bool paused);

 private:
  Fill fill;
  std::uint32_t device = 0;
};

}  // namespace engine
