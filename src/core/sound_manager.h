#pragma once

#include "core/prelude.h"
#include "engine/audio/audio_source.h"

namespace dravik {

/// Plays the game's music, effects and dialogue, each kind on a source of its own, as far as the settings allow.
class SoundManager final : public Component {
 public:
  static constexpr std::string_view kMenuMusic = "IntroLoop", kGameMusic = "GameLoop", kBossMusic = "KOLVA_DUNTA";

  static void Describe(Type<SoundManager>& type);

  static bool IsSfxOn();
  static bool IsMusicOn();

  /// A name that is not among `sounds` plays nothing.
  static void PlaySfx(std::string_view sfxName);
  static void PlaySfx(const Asset<AudioClip>& clip);
  static void PlayDialogue(std::string_view dialogueName);
  static void PlayDialogue(const Asset<AudioClip>& clip);
  static void StopDialogue();
  static void PlayPowerUpFx(const Asset<AudioClip>& clip);
  static void PlayJumpFx(const Asset<AudioClip>& clip);
  void PlayButtonSFX(std::string_view sfxName) { PlaySfx(sfxName); }
  void PlayAcceptButtonFX() { PlaySfx("ButtonPress"); }

  /// From its beginning. Without a name, the track that was chosen last.
  static void PlayMusic(std::string_view trackName = {});
  static void PauseMusic(float fadeTime);
  static void UnpauseMusic();
  static void SetMusicVolume(float volumeLevel);

  void PauseSound();
  void ResumeSound();
  void WaitPauseSound();
  static void ResumeSoundDelayed();

  static inline Ref<SoundManager> instance;

 private:
  static void PlayEffect(Ref<AudioSource> SoundManager::*source, const Asset<AudioClip>& clip);

  void OnCreated() override;
  void OnEnabled() override;
  void ResumeInterrupted();
  Routine FadeMusic(float from, float to, float seconds);
  Routine FadeOutAndPause(float seconds);

  std::vector<Asset<AudioClip>> sounds, music;
  Asset<MixerGroup> introMix, gameMix;
  Ref<AudioSource> sfxAudio, musicAudio, jumpFxAudio, powerUpFxAudio, dialogueAudio;
  /// The sources that were playing when the sound was last paused.
  std::vector<Ref<AudioSource>> interrupted;
  RoutineHandle fade;
};

/// Keeps its object's own audio source off while the sound effects are.
class SoundFxManager final : public Component {
 private:
  void OnEnabled() override;
};

}  // namespace dravik
