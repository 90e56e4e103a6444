#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>
#include <vector>

namespace engine {

/// The rate of every clip and of recordings.
constexpr int kSampleRate = 32000;

struct WaveFormat {
  int channels = 1;
  std::int64_t frames = 0;
};

/// Writes 16-bit sound to a WAV file, which is whole after every Append. Throws when it cannot write.
class WaveWriter {
 public:
  WaveWriter(const std::filesystem::path& file, int channels);

  void Append(std::span<const std::int16_t> samples);

 private:
  std::filesystem::path path;
  std::ofstream output;
  int channels;
  std::uint32_t dataBytes = 0;
};

/// Reads what a WaveWriter wrote. Throws for any other file.
class WaveReader {
 public:
  explicit WaveReader(const std::filesystem::path& file);

  const WaveFormat& Format() const { return format; }
  /// Replaces `samples` with up to `count` frames from `first` on, the channels interleaved.
  void Read(std::int64_t first, std::int64_t count, std::vector<std::int16_t>& samples);

 private:
  std::ifstream input;
  WaveFormat format;
};

}  // namespace engine
