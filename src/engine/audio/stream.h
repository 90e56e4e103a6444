#pragma once

#include <mutex>

#include "engine/audio/voice.h"
#include "engine/audio/wave_file.h"

namespace engine {

/// A long clip, read from its file a quarter of a second at a time into the chunks that its voice plays.
class Stream {
 public:
  Stream(const std::filesystem::path& file, std::int64_t frame, bool loops);
  Stream(const Stream&) = delete;
  Stream& operator=(const Stream&) = delete;

  ChunkRing& Chunks() { return ring; }
  /// Fills the chunks that have been played. Reads the file outside `lock`, which guards the chunks' flags. Needed at
  /// least once a second.
  void Feed(std::mutex& lock);

 private:
  WaveReader reader;
  ChunkRing ring;
  std::int64_t nextFrame;
  std::size_t nextChunk = 0;
  bool loops;
};

}  // namespace engine
