/*
 * Writes and reads WAV files through one header struct, copied to and from memory as it stands.
 * The writer renews it at the front of the file with every addition, then puts the samples at the
 * end. The reader takes only a file whose header is the one the writer would have made.
 */
#include "engine/audio/wave_file.h"

#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>

namespace engine {
namespace {

static_assert(std::endian::native == std::endian::little, "WAV files are written straight from memory");

constexpr int kSampleBytes = sizeof(std::int16_t);

// The members lie in the file's order without padding, so reordering them changes the format.
struct Header {
  // riffBytes leaves out the first 8 bytes of the file: a second of stereo has 128000 bytes of
  // samples, so it holds 128036.
  Header(int channelCount, std::uint32_t bytes)
      : riffBytes(bytes + sizeof(Header) - 8),
        channels(channelCount),
        bytesPerSecond(kSampleRate * channelCount * kSampleBytes),
        frameBytes(channelCount * kSampleBytes),
        dataBytes(bytes) {}

  char riff[4] = {'R', 'I', 'F', 'F'};
  std::uint32_t riffBytes;
  char waveFormat[8] = {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
  std::uint32_t formatBytes = 16;
  std::uint16_t encoding = 1;
  std::uint16_t channels;
  std::uint32_t rate = kSampleRate;
  std::uint32_t bytesPerSecond;
  std::uint16_t frameBytes;
  std::uint16_t sampleBits = 16;
  char data[4] = {'d', 'a', 't', 'a'};
  std::uint32_t dataBytes;
};
static_assert(sizeof(Header) == 44);

}  // namespace

WaveWriter::WaveWriter(const std::filesystem::path& file, int channels)
    : path(file), output(file, std::ios::binary), channels(channels) {
  // Writes a header for no samples, so that an unwritable path throws at once.
  Append({});
}

void WaveWriter::Append(std::span<const std::int16_t> samples) {
  dataBytes += samples.size_bytes();
  const Header header(channels, dataBytes);
  output.seekp(0).write(reinterpret_cast<const char*>(&header), sizeof header);
  output.seekp(0, std::ios::end).write(reinterpret_cast<const char*>(samples.data()), samples.size_bytes());
  if (!output.flush()) throw std::runtime_error(fmt::format("{} cannot be written.", path.string()));
}

WaveReader::WaveReader(const std::filesystem::path& file) : input(file, std::ios::binary) {
  Header header(0, 0);
  input.read(reinterpret_cast<char*>(&header), sizeof header);
  // Channels and size come from the file itself, so the comparison tests the other fields, such as
  // the rate.
  const Header expected(header.channels, header.dataBytes);
  const bool isOurs = input && std::memcmp(&header, &expected, sizeof header) == 0 &&
                      (header.channels == 1 || header.channels == 2) &&
                      std::filesystem::file_size(file) == sizeof header + header.dataBytes;
  if (!isOurs) throw std::runtime_error(fmt::format("{} is not a sound clip of this game.", file.string()));
  format = {header.channels, header.dataBytes / header.frameBytes};
}

void WaveReader::Read(std::int64_t first, std::int64_t count, std::vector<std::int16_t>& samples) {
  // From frame 16000 of 20000, a count of 8000 yields 4000 frames; from the end on, none.
  samples.resize(std::clamp<std::int64_t>(format.frames - first, 0, count) * format.channels);
  input.seekg(sizeof(Header) + first * format.channels * kSampleBytes);
  input.read(reinterpret_cast<char*>(samples.data()), samples.size() * kSampleBytes);
  // A read that fails, as when the file changed under the game, ends a stream rather than repeating what was there.
  if (!input) {
    samples.clear();
    input.clear();
  }
}

}  // namespace engine
