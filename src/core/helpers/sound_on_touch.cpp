/*
 * Starts the sound on contact only when three things hold: hero, run in play, effects on.
 */
#include "core/helpers/sound_on_touch.h"

#include "core/game_manager.h"
#include "core/gstrings.h"
#include "core/sound_manager.h"
#include "engine/audio/audio_source.h"

namespace dravik {

void SoundOnTouch::OnContactEnter(SceneObject& other) {
  if (IsHero(other) && GameManager::IsInPlay() && SoundManager::IsSfxOn()) Get<AudioSource>()->Play();
}

}  // namespace dravik
