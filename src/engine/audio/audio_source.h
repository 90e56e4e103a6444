#pragma once

#include <cstdint>

#include "engine/audio/audio_clip.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays one clip at a time. What it reports follows the engine's real-time clock, so the game behaves the same whether
/// or not anything can be heard. It stops when it is disabled, and does not start while it is.
class AudioSource final : public Component {
 public:
  static void Describe(Type<AudioSource>& type);

  const Asset<AudioClip>& Clip() const { return clip; }
  /// Another clip stops the source.
  void SetClip(Asset<AudioClip> value);
  bool Loops() const { return loops; }
  void SetLoops(bool value);
  float Volume() const { return volume; }
  void SetVolume(float value) { volume = std::clamp(value, 0.0f, 1.0f); }
  void SetGroup(Asset<MixerGroup> value) { group = std::move(value); }

  /// From the beginning, whatever it was doing.
  void Play() { PlayDelayed(0); }
  void PlayClip(Asset<AudioClip> value);
  /// It counts as playing during the delay.
  void PlayDelayed(float seconds);
  void Pause();
  /// Goes on if it is paused.
  void Resume();
  void Stop();

  bool IsPlaying() const;
  bool IsPaused() const { return state == State::Paused; }
  /// Seconds into the clip; 0 when it is neither playing nor paused, and then it cannot be set.
  float Position() const;
  void SetPosition(float seconds);

 private:
  friend class Audio;
  enum class State { Stopped, Playing, Paused };

  void OnEnabled() override;
  void OnDisabled() override;

  /// Counts on past the clip's end; negative during a delay.
  double Elapsed() const;
  void RunFrom(double seconds);

  Asset<AudioClip> clip;
  Asset<MixerGroup> group;
  bool loops = false;
  bool playWhenEnabled = false;
  float volume = 1;
  /// The distances at which it is full and silent; both 0 for a sound that has no place.
  Vec2 falloff{0};

  State state = State::Stopped;
  double startTime = 0, elapsedAtPause = 0;
  /// Names the present unbroken stretch of playing.
  std::uint64_t take = 0;
};

/// Marks the object from which sounds with a falloff are heard. Without one they are heard from the origin.
class AudioListener final : public Component {
 private:
  void OnEnabled() override;
  void OnDisabled() override;
};

}  // namespace engine
