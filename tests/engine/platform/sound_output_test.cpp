/*
 * Opens a sound output, then lets it run and pauses it again, counting the samples that its
 * callback is asked for.
 */
#include "engine/platform/sound_output.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace engine {
namespace {

using namespace std::chrono_literals;

/// Through SDL's driver that plays nothing, but asks for sound as speakers would.
TEST(SoundOutputTest, AsksForSoundOnItsOwnThreadWhileNotPaused) {
  // Set before the output opens, as SDL picks its driver when audio starts.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  // Atomic, as the callback writes it from another thread.
  std::atomic<std::int64_t> asked = 0;
  std::atomic<bool> onThisThread = false;
  const std::thread::id thisThread = std::this_thread::get_id();
  SoundOutput speakers(32000, [&](std::span<std::int16_t> samples) {
    asked += static_cast<std::int64_t>(samples.size());
    if (std::this_thread::get_id() == thisThread) onThisThread = true;
  });
  std::this_thread::sleep_for(50ms);
  EXPECT_EQ(asked, 0) << "it opens paused";

  speakers.SetPaused(false);
  // Waits up to five seconds, but goes on at the first request.
  for (int wait = 0; wait < 500 && asked == 0; ++wait) std::this_thread::sleep_for(10ms);
  EXPECT_GT(asked, 0);
  EXPECT_EQ(asked % 2, 0) << "in whole frames of two channels";
  EXPECT_FALSE(onThisThread);

  speakers.SetPaused(true);
  // Read after SetPaused returns, so no callback may still be adding to it by then.
  const std::int64_t askedBeforePause = asked;
  std::this_thread::sleep_for(50ms);
  EXPECT_EQ(asked, askedBeforePause);
  unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace engine
