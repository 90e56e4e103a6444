/*
 * Keeps the playing state of a source purely as arithmetic on the real-time clock: a start time
 * while it plays, a stored position while it is paused. Starting, resuming and seeking during play
 * all go through RunFrom, which gives the stretch a new take, by which the mixer tells it from the
 * one before.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio.h"
#include "engine/scene/type.h"
#include "engine/time/time.h"

namespace engine {

void AudioSource::Describe(Type<AudioSource>& type) {
  type.Field("clip", &AudioSource::clip)
      .Field("group", &AudioSource::group)
      .Field("loop", &AudioSource::loops)
      .Field("playWhenEnabled", &AudioSource::playWhenEnabled)
      .Field("volume", &AudioSource::Volume, &AudioSource::SetVolume)
      .Field("falloff", &AudioSource::falloff)
      .Property("isPlaying", &AudioSource::IsPlaying)
      .Property("position", &AudioSource::Position, &AudioSource::SetPosition)
      .Method("Play", &AudioSource::Play)
      .Method("PlayDelayed", &AudioSource::PlayDelayed)
      .Method("Pause", &AudioSource::Pause)
      .Method("Resume", &AudioSource::Resume)
      .Method("Stop", &AudioSource::Stop);
}

void AudioSource::SetClip(Asset<AudioClip> value) {
  if (value == clip) return;
  Stop();
  clip = std::move(value);
}

void AudioSource::SetLoops(bool value) {
  // Both are read before the flag changes, as they depend on it. A 5-second clip looping for 12
  // seconds is at 2, and goes on from there instead of counting as long over.
  const bool wasPlaying = IsPlaying();
  const float position = Position();
  loops = value;
  if (wasPlaying) {
    RunFrom(position);
  } else if (!IsPaused()) {
    // A source that ran out still has the state Playing, and would start up again if `loops`
    // became true.
    Stop();
  }
}

void AudioSource::PlayClip(Asset<AudioClip> value) {
  SetClip(std::move(value));
  Play();
}

void AudioSource::PlayDelayed(float seconds) {
  // A delay is negative elapsed time: after a delay of 2 is asked for, Elapsed starts at -2 and
  // the clip begins at 0.
  if (clip && IsActiveAndEnabled()) RunFrom(-std::max(seconds, 0.0f));
}

void AudioSource::Pause() {
  if (!IsPlaying()) return;
  // Must come before the state changes, since Elapsed returns this very field once paused.
  elapsedAtPause = Elapsed();
  state = State::Paused;
}

void AudioSource::Resume() {
  if (IsPaused()) RunFrom(elapsedAtPause);
}

void AudioSource::Stop() { state = State::Stopped; }

bool AudioSource::IsPlaying() const { return state == State::Playing && (loops || Elapsed() < clip->Length()); }

float AudioSource::Position() const {
  return IsPlaying() || IsPaused() ? std::fmod(std::max(Elapsed(), 0.0), clip->Length()) : 0;
}

void AudioSource::SetPosition(float seconds) {
  seconds = std::max(seconds, 0.0f);
  if (IsPlaying()) RunFrom(seconds);
  // While paused, this is where Resume goes on from.
  elapsedAtPause = seconds;
}

void AudioSource::OnEnabled() {
  Audio::sources.Add(*this);
  if (playWhenEnabled) Play();
}

void AudioSource::OnDisabled() {
  Stop();
  Audio::sources.Remove(*this);
}

double AudioSource::Elapsed() const { return IsPaused() ? elapsedAtPause : Time::RealNow() - startTime; }

void AudioSource::RunFrom(double seconds) {
  static std::uint64_t takes = 0;
  state = State::Playing;
  startTime = Time::RealNow() - seconds;
  // Counted up before use, so 0 never names a take; the mixer gives 0 to channels that lost
  // theirs.
  take = ++takes;
}

void AudioListener::OnEnabled() { Audio::listeners.Add(*this); }

void AudioListener::OnDisabled() { Audio::listeners.Remove(*this); }

}  // namespace engine
