/*
 * Plays music and effects through five audio sources that the first SoundManager creates for
 * itself. The static methods reach them through instance, and most do nothing while there is none.
 * Game events pause and resume the sources, and the two sound settings are read at the moment of
 * use. The handle fade holds the one routine that may change the music's volume over time, so
 * whatever starts or sets the music has to stop or replace it first.
 */
#include "core/sound_manager.h"

#include "core/game_manager.h"
#include "core/gstrings.h"
#include "engine/scene/type.h"
#include "engine/storage/prefs.h"
#include "meta/menus/menu_system.h"

namespace dravik {
namespace {

constexpr float kMenuMusicFadeIn = 2;
/// Lets the sounds of a crash ring out.
constexpr float kPauseAfterCrash = 2;

// The first clip of that name wins; an unknown name gives an empty asset, which the callers test
// for.
Asset<AudioClip> FindClip(const std::vector<Asset<AudioClip>>& clips, std::string_view name) {
  const auto found = std::find_if(clips.begin(), clips.end(), [name](const auto& clip) { return clip.Name() == name; });
  return found == clips.end() ? Asset<AudioClip>() : *found;
}

}  // namespace

// PlaySfx and PlayDialogue are overloaded, so ByName picks the version that takes a name.
void SoundManager::Describe(Type<SoundManager>& type) {
  using ByName = void (*)(std::string_view);
  type.Field("sounds", &SoundManager::sounds)
      .Field("music", &SoundManager::music)
      .Field("introMix", &SoundManager::introMix)
      .Field("gameMix", &SoundManager::gameMix)
      .State("sfxAudio", &SoundManager::sfxAudio)
      .State("musicAudio", &SoundManager::musicAudio)
      .State("dialogueAudio", &SoundManager::dialogueAudio)
      .State("powerUpFxAudio", &SoundManager::powerUpFxAudio)
      .State("jumpFxAudio", &SoundManager::jumpFxAudio)
      .Method("PlayPowerUpFx", &SoundManager::PlayPowerUpFx)
      .Method("PlayJumpFx", &SoundManager::PlayJumpFx)
      .Method("PlaySfx", static_cast<ByName>(&SoundManager::PlaySfx))
      .Method("PlayDialogue", static_cast<ByName>(&SoundManager::PlayDialogue))
      .Method("StopDialogue", &SoundManager::StopDialogue)
      .Method("PlayButtonSFX", &SoundManager::PlayButtonSFX)
      .Method("PlayAcceptButtonFX", &SoundManager::PlayAcceptButtonFX)
      .Method("PlayMusic", &SoundManager::PlayMusic)
      .Method("PauseMusic", &SoundManager::PauseMusic)
      .Method("UnpauseMusic", &SoundManager::UnpauseMusic)
      .Method("SetMusicVolume", &SoundManager::SetMusicVolume)
      .Method("PauseSound", &SoundManager::PauseSound)
      .Method("ResumeSound", &SoundManager::ResumeSound)
      .Method("WaitPauseSound", &SoundManager::WaitPauseSound)
      .Method("ResumeSoundDelayed", &SoundManager::ResumeSoundDelayed);
}

bool SoundManager::IsSfxOn() { return Prefs::GetBool(GStrings::IsSFXOn, true); }

bool SoundManager::IsMusicOn() { return Prefs::GetBool(GStrings::IsMusicOn, true); }

void SoundManager::OnCreated() {
  // A second manager gets no sources. OnEnabled turns it away too, since its handlers would run
  // into empty references.
  if (instance) return;
  instance = this;
  for (auto* source : {&sfxAudio, &musicAudio, &jumpFxAudio, &powerUpFxAudio, &dialogueAudio}) {
    *source = Object().Add<AudioSource>();
  }
  musicAudio->SetGroup(introMix);
  musicAudio->SetLoops(true);
}

void SoundManager::OnEnabled() {
  if (instance != *this) return;
  ListenWhileEnabled(GameManager::OnGamePaused, &SoundManager::PauseSound);
  ListenWhileEnabled(GameManager::OnGameOut, &SoundManager::WaitPauseSound);
  ListenWhileEnabled(GameManager::OnGameResumed, &SoundManager::ResumeSoundDelayed);
  ListenWhileEnabled(GameManager::OnGameMenus, &SoundManager::ResumeSound);
  ListenWhileEnabled(GameManager::OnFocusReturned, &SoundManager::ResumeInterrupted);
}

// The pointer to a member names the source to use, so that the checks for the instance, the clip
// and the setting stand in one place. Turning the setting off does not silence a clip that is
// already playing.
void SoundManager::PlayEffect(Ref<AudioSource> SoundManager::*source, const Asset<AudioClip>& clip) {
  if (instance && clip && IsSfxOn()) ((*instance).*source)->PlayClip(clip);
}

void SoundManager::PlaySfx(std::string_view sfxName) {
  if (instance) PlaySfx(FindClip(instance->sounds, sfxName));
}

void SoundManager::PlaySfx(const Asset<AudioClip>& clip) { PlayEffect(&SoundManager::sfxAudio, clip); }

void SoundManager::PlayDialogue(std::string_view dialogueName) {
  if (instance) PlayDialogue(FindClip(instance->sounds, dialogueName));
}

void SoundManager::PlayDialogue(const Asset<AudioClip>& clip) { PlayEffect(&SoundManager::dialogueAudio, clip); }

void SoundManager::StopDialogue() {
  if (instance) instance->dialogueAudio->Stop();
}

void SoundManager::PlayPowerUpFx(const Asset<AudioClip>& clip) { PlayEffect(&SoundManager::powerUpFxAudio, clip); }

void SoundManager::PlayJumpFx(const Asset<AudioClip>& clip) { PlayEffect(&SoundManager::jumpFxAudio, clip); }

void SoundManager::PlayMusic(std::string_view trackName) {
  if (!instance) return;
  AudioSource& source = *instance->musicAudio;
  const float volumeBefore = source.Volume();
  const Asset<AudioClip> track = FindClip(instance->music, trackName);
  // A fade still running would overwrite the volume set below on its next step.
  Stop(instance->fade);
  if (trackName == kGameMusic) source.SetGroup(instance->gameMix);
  if (trackName == kMenuMusic) source.SetGroup(instance->introMix);
  if (track) source.SetClip(track);
  source.SetPosition(0);
  source.SetVolume(IsMusicOn() ? 1 : 0);
  // The mixer group, the clip and the position are already set here, so UnpauseMusic can start
  // this track once music is switched on.
  if (!IsMusicOn()) return;
  if (trackName == kMenuMusic) {
    instance->Restart(instance->fade, instance->FadeMusic(0, volumeBefore, kMenuMusicFadeIn));
  }
  // An empty name plays the clip that the source already has. A name that is not found does not
  // start it.
  if (track || trackName.empty()) source.Play();
}

void SoundManager::PauseMusic(float fadeTime) {
  if (instance) instance->Restart(instance->fade, instance->FadeOutAndPause(fadeTime));
}

// Resume carries on a paused track, and Play covers a source that had nothing to resume. The
// volume has to be raised again because PauseMusic faded it down.
void SoundManager::UnpauseMusic() {
  if (!instance || !IsMusicOn()) return;
  AudioSource& source = *instance->musicAudio;
  Stop(instance->fade);
  source.SetVolume(1);
  source.Resume();
  if (!source.IsPlaying()) source.Play();
}

void SoundManager::SetMusicVolume(float volumeLevel) {
  if (instance) instance->musicAudio->SetVolume(volumeLevel);
}

// A fade from 1 to 0 over 2 seconds stands at 0.75 after half a second. With a length of zero the
// volume is not touched, and FadeOutAndPause pauses at once.
Routine SoundManager::FadeMusic(float from, float to, float seconds) {
  float elapsed = 0;
  while (elapsed < seconds) {
    musicAudio->SetVolume(Lerp(from, to, elapsed / seconds));
    co_await NextFrame();
    elapsed += Time::RealDelta();
  }
}

Routine SoundManager::FadeOutAndPause(float seconds) {
  co_await FadeMusic(musicAudio->Volume(), 0, seconds);
  musicAudio->Pause();
}

void SoundManager::PauseSound() {
  // Cleared before the check for the main menu, so that a pause ignored there cannot leave sources
  // of an earlier one to be resumed.
  interrupted.clear();
  if (GameManager::MenuSystem()->CurrentScreen() == GameManager::instance->GetScreen("mainMenu")) return;
  for (const Ref<AudioSource>& source : {powerUpFxAudio, sfxAudio, musicAudio, dialogueAudio}) {
    // The pause's own chime is the one sound that has to go on.
    if (!source->IsPlaying() || source->Clip().Name() == "Pause") continue;
    source->Pause();
    interrupted.push_back(source);
  }
}

// Resumes just what PauseSound stopped. The list is emptied in the same step, so a second call
// without a new pause does nothing.
void SoundManager::ResumeInterrupted() {
  for (const Ref<AudioSource>& source : std::exchange(interrupted, {})) source->Resume();
}

// The settings are asked again, as they may have changed during the pause. A source whose setting
// is now off stays paused.
void SoundManager::ResumeSound() {
  powerUpFxAudio->Stop();
  if (IsSfxOn()) {
    sfxAudio->Resume();
    dialogueAudio->Resume();
  }
  if (IsMusicOn()) musicAudio->Resume();
}

// Only the power-up sound is cut at once. PauseSound checks the screen when it finally runs, so if
// the main menu is up by then, the other sounds play on.
void SoundManager::WaitPauseSound() {
  powerUpFxAudio->Stop();
  Schedule("PauseSound", kPauseAfterCrash);
}

void SoundManager::ResumeSoundDelayed() { instance->Schedule("ResumeSound", GameManager::kCountdownSeconds); }

// The setting is read only on enabling, so a change reaches this source the next time its object
// or component is enabled.
void SoundFxManager::OnEnabled() {
  if (const Ref<AudioSource> source = Get<AudioSource>()) source->SetEnabled(SoundManager::IsSfxOn());
}

}  // namespace dravik
