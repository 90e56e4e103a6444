#pragma once

#include <map>

#include "engine/audio/audio_clip.h"
#include "engine/audio/voice.h"

namespace engine {

/// What one source wants heard in this frame.
struct Cue {
  std::uint64_t take;
  const AudioClip* clip;
  float position;
  bool loops;
  /// By the engine's clock. The sound card lags a little, so its voice is left to finish.
  bool hasEnded;
  float gain, pan = 0;
};

/// Lends voices to the sources that are to be heard. Short clips are held in memory; long ones are streamed.
class Mixer {
 public:
  Mixer();

  /// Starts the cue's take, or keeps it going. It stays unheard when all voices are busy, and when it would only
  /// double another: a row of obstacles that is wrecked at once would add up to a deafening blast.
  void Play(const Cue& cue);
  /// Fades out every take that was not cued since the last call.
  void EndFrame();

 private:
  struct Channel {
    Voice voice;
    /// 0 while the channel is free or fading out.
    std::uint64_t take = 0;
    int framesUncued = 0;
    bool isBusy = false;
  };

  std::map<std::filesystem::path, SoundBuffer> buffers;
  std::array<Channel, 32> channels;
  std::vector<Cue> cuesOfFrame;
};

}  // namespace engine
