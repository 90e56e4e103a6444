/*
 * Reads a clip ahead of its voice: Feed fills the ring's chunks in order until it meets one still
 * unplayed, and the voice empties them in the same order.
 */
#include "engine/audio/stream.h"

namespace engine {
namespace {

constexpr int kChunkFrames = kSampleRate / 4;

}  // namespace

Stream::Stream(const std::filesystem::path& file, std::int64_t frame, bool loops)
    : reader(file), nextFrame(frame), loops(loops) {
  const int channels = reader.Format().channels;
  for (ChunkRing::Chunk& chunk : ring.chunks) {
    chunk.sound.channels = channels;
    chunk.sound.samples.reserve(static_cast<std::size_t>(kChunkFrames) * channels);
  }
  // Guards the remainder against a clip of no frames.
  if (loops && reader.Format().frames > 0) nextFrame %= reader.Format().frames;
}

void Stream::Feed(std::mutex& lock) {
  for (;;) {
    ChunkRing::Chunk& chunk = ring.chunks[nextChunk];
    {
      const std::lock_guard guard(lock);
      if (chunk.isFull || ring.hasEnded) return;
    }
    // A short last chunk still moves nextFrame on by 8000: a loop of 20000 frames gives 8000, 8000
    // and 4000, then 24000 wraps to 0.
    if (loops && nextFrame >= reader.Format().frames) nextFrame = 0;
    reader.Read(nextFrame, kChunkFrames, chunk.sound.samples);
    nextFrame += kChunkFrames;

    const std::lock_guard guard(lock);
    if (chunk.sound.samples.empty()) {
      ring.hasEnded = true;
      return;
    }
    chunk.isFull = true;
    nextChunk = (nextChunk + 1) % ring.chunks.size();
  }
}

}  // namespace engine
