/*
 * Plays small reward effects, as routines that wait for frames or seconds. The coin burst and the
 * record marker's effect begin anew each time their component is enabled, while the particle
 * colouring is set up once at the start. The bloom fade only passes frames.
 */
#include "meta/effects/reward_effects.h"

#include "core/game_manager.h"
#include "core/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_emitter.h"
#include "engine/physics/volume.h"
#include "engine/scene/type.h"
#include "hero/player_control.h"

namespace dravik {
namespace {

constexpr float kBurstSoundDelay = 1.7f;
constexpr float kBurstTailSeconds = 0.9f;
constexpr Color kEnteredColor{1, 0, 0, 1};
constexpr Color kExitedColor{0, 1, 0, 1};
constexpr float kRecordFxDistance = 20;

}  // namespace

void BurstCoinAnimation::Describe(Type<BurstCoinAnimation>& type) {
  type.Field("coinBurstAnim", &BurstCoinAnimation::coinBurstAnim);
}

// Brings the animator to a known state before the burst: off and on again, moved to New State,
// with any leftover BURST trigger cleared so that it cannot fire early.
Routine BurstCoinAnimation::Burst() {
  coinBurstAnim->SetEnabled(false);
  coinBurstAnim->Object().SetActive(true);
  coinBurstAnim->SetEnabled(true);
  coinBurstAnim->Play("Base Layer.New State");
  coinBurstAnim->ResetTrigger("BURST");
  while (!coinBurstAnim->IsActiveAndEnabled() || coinBurstAnim->IsInState("Coin Burst")) co_await NextFrame();
  coinBurstAnim->SetTrigger("BURST");

  co_await Seconds(kBurstSoundDelay);
  SoundManager::PlaySfx("Coin bag_1");
  co_await Seconds(kBurstTailSeconds);
  // The object goes off 1.7 + 0.9 = 2.6 seconds after the trigger, so a longer burst clip would be
  // cut short.
  coinBurstAnim->SetEnabled(false);
  coinBurstAnim->Object().SetActive(false);
}

Routine CoinParticle::WatchHero() {
  co_await NextFrame();
  ParticleEmitter& emitter = *Get<ParticleEmitter>();
  // The hero's volumes are gathered once, a frame after the start; one added to him later is not
  // watched.
  for (const Ref<Volume>& volume : GameManager::Player()->Object().GetAllInChildren<Volume>()) emitter.Watch(volume);
  Listen(emitter.entered, [](Particle& particle) { particle.startColor = kEnteredColor; });
  Listen(emitter.exited, [](Particle& particle) { particle.startColor = kExitedColor; });
}

void BloomFadeControl::Describe(Type<BloomFadeControl>& type) {
  type.Method("FadeIn", &BloomFadeControl::FadeIn)
      .Method("FadeOut", &BloomFadeControl::FadeOut)
      .Method("FadeOutAndIn", &BloomFadeControl::FadeOutAndIn);
}

Routine BloomFadeControl::FadeTwice() {
  // The second fade starts when the first has ended, so the pair takes two frames.
  co_await Fade();
  co_await Fade();
}

void HighScoreFxControl::Describe(Type<HighScoreFxControl>& type) {
  type.Field("fx", &HighScoreFxControl::fx).Method("DestroyFx", &HighScoreFxControl::DestroyFx);
}

void HighScoreFxControl::OnEnabled() {
  ListenWhileEnabled(GameManager::OnGameMenus, &HighScoreFxControl::DestroyFx);
  ListenWhileEnabled(GameManager::OnGameOut, &HighScoreFxControl::DestroyFx);
  Restart(waiting, WaitUntilNear());
}

Routine HighScoreFxControl::WaitUntilNear() {
  // The marker is enabled on its way out of the pool, before it is put at the horizon.
  DestroyFx();
  // The wait comes before the first test, so the position is not read in the frame of enabling.
  // Only z counts: at 20.5 the wait goes on, at 20 it ends.
  do {
    co_await NextFrame();
  } while (Object().Position().z > kRecordFxDistance);
  fx->SetActive(true);
}

}  // namespace dravik
