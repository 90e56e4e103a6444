#pragma once

#include <array>
#include <optional>

#include "engine/audio/wave_file.h"

namespace engine {

/// Samples that the mixing library holds.
class SoundBuffer {
 public:
  SoundBuffer();
  SoundBuffer(const SoundBuffer&) = delete;
  ~SoundBuffer();

  void Fill(std::span<const std::int16_t> samples, int channels);
  unsigned Name() const { return name; }

 private:
  unsigned name = 0;
};

/// One sound in the mix, played from a buffer or streamed from its file.
class Voice {
 public:
  Voice();
  Voice(const Voice&) = delete;
  ~Voice();

  void Play(const SoundBuffer& buffer, float position, bool loops);
  void Stream(const std::filesystem::path& file, float position, bool loops);
  /// Keeps a stream supplied; needed at least once a second.
  void Feed();
  void Stop();
  bool IsSounding() const;
  /// The library glides to the new values, so a change does not click. `pan` runs from -1 to 1.
  void SetMix(float gain, float pan);

 private:
  void Enqueue();

  unsigned source = 0;
  std::optional<WaveReader> stream;
  std::int64_t nextFrame = 0;
  bool streamLoops = false;
  std::array<SoundBuffer, 6> chunks;
  std::size_t nextChunk = 0;
};

}  // namespace engine
