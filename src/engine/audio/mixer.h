#pragma once

#include <array>
#include <map>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/limiter.h"
#include "engine/audio/stream.h"
#include "engine/audio/voice.h"

namespace engine {

/// What one source wants heard in this frame.
struct Cue {
  std::uint64_t take;
  const AudioClip* clip;
  float position;
  bool loops;
  /// By the engine's clock. The speakers lag a little, so its voice is left to finish.
  bool hasEnded;
  float gain, pan = 0;
};

/// Lends voices to the sources that are to be heard, and mixes them. Short clips are held in memory; long ones are
/// streamed. The game's thread cues; the output's thread mixes, and neither waits long for the other.
class Mixer {
 public:
  /// Reads the short clips into memory. Until then, every clip is streamed from its file.
  void HoldClips();

  /// Starts the cue's take, or keeps it going. It stays unheard when all voices are busy, and when it would only
  /// double another: a row of obstacles that is wrecked at once would add up to a deafening blast.
  void Play(const Cue& cue);
  /// Fades out every take that was not cued since the last call.
  void EndFrame();

  /// Fills stereo samples with what comes next. Reads no file and allocates nothing, so that the output may call it.
  void Mix(std::span<std::int16_t> samples);

 private:
  struct Channel {
    Voice voice;
    std::optional<Stream> stream;
    /// 0 while the channel is free or fading out.
    std::uint64_t take = 0;
    int framesUncued = 0;
    bool isBusy = false;
  };

  /// Plays the cue from its place at its mix, at once, so that the output never mixes the voice before it has a mix.
  void Start(Channel& channel, const Cue& cue);
  void Stop(Channel& channel);

  std::map<std::filesystem::path, SoundBuffer> clips;
  std::array<Channel, 32> channels;
  std::vector<Cue> cuesOfFrame;

  /// Guards the voices and the chunks' flags.
  std::mutex lock;
  /// Only the output's thread touches these. It mixes a block of frames at a time.
  std::array<float, 2 * 512> block{};
  Limiter limiter;
};

}  // namespace engine
