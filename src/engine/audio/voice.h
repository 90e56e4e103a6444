#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

/// Samples in memory, the channels interleaved.
struct SoundBuffer {
  std::int64_t Frames() const { return std::ssize(samples) / channels; }

  std::vector<std::int16_t> samples;
  int channels = 1;
};

/// The next stretches of a streamed clip, played in turn. Its stream fills a chunk only while it is not full, and the
/// voice plays it only once it is; the flags are kept under the mixer's lock.
struct ChunkRing {
  struct Chunk {
    SoundBuffer sound;
    bool isFull = false;
  };

  std::array<Chunk, 6> chunks;
  /// Nothing more will be filled: the clip is over.
  bool hasEnded = false;
};

/// One sound in the mix, as the output plays it: a held clip, or a stream's chunks. It is changed and played under the
/// mixer's lock.
class Voice {
 public:
  /// Frames over which a change of gain or pan glides, about one of the game's frames, so that it does not click.
  static constexpr int kGlideFrames = 512;
  /// A voice rises from silence over a millisecond, as starting a loop or a clip part way in would click too. Any
  /// longer would blunt the clips' attacks.
  static constexpr int kRiseFrames = 32;

  /// From `frame` on. The clip must outlive the playing.
  void Play(const SoundBuffer& clip, std::int64_t frame, bool loops);
  /// From the ring's first chunk on.
  void Play(ChunkRing& ring);
  void Stop();
  bool IsSounding() const { return clip != nullptr || ring != nullptr; }
  /// `pan` runs from -1 to 1, and moves mono clips alone.
  void SetMix(float gain, float pan);

  /// Adds the voice's next frames to a stereo mix, and moves on.
  void MixInto(std::span<float> mix);

 private:
  /// What plays now; null while a stream waits for its next chunk.
  const SoundBuffer* Stretch() const;
  /// The next SetMix rises to its mix from silence, whatever the voice played before.
  void RiseFromSilence();
  void EndStretch();
  void Add(const SoundBuffer& stretch, std::span<float> mix);

  const SoundBuffer* clip = nullptr;
  ChunkRing* ring = nullptr;
  std::size_t chunk = 0;
  std::int64_t frame = 0;
  int channels = 1;
  bool loops = false;

  bool isRising = false;
  std::array<float, 2> gains{}, targets{}, steps{};
  int glideLeft = 0;
};

}  // namespace engine
