/*
 * Plays a villain's sound once per appearance, and triggers a random trick of the pet at random
 * intervals.
 */
#include "world/villains/enemy_effects.h"

#include "core/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/scene/type.h"

namespace dravik {

void ManageEnemyFX::Describe(Type<ManageEnemyFX>& type) { type.Method("ManageFX", &ManageEnemyFX::ManageFX); }

void ManageEnemyFX::ManageFX() {
  const Ref<AudioSource> fxSource = Get<AudioSource>();
  // The flag is set before the sound setting is checked, so a request made while effects are off
  // is used up until the object is disabled.
  if (!fxSource || std::exchange(activated, true) || !SoundManager::IsSfxOn()) return;
  fxSource->SetEnabled(true);
  fxSource->Play();
}

void ManageEnemyFX::OnDisabled() {
  if (const Ref<AudioSource> fxSource = Get<AudioSource>()) fxSource->SetEnabled(false);
  activated = false;
}

void AnimationVariation::Describe(Type<AnimationVariation>& type) {
  type.Field("PumoAnimator", &AnimationVariation::PumoAnimator).Required();
}

Routine AnimationVariation::Vary() {
  // PumoBreath is listed twice, which gives it two of the five slots in the draw.
  static constexpr std::array kTricks = {"PumoBreath", "PumoGheuGheu", "PumoHatChata", "PumoNeckRotate", "PumoBreath"};
  for (;;) {
    co_await Seconds(static_cast<float>(Random::Range(2, 5)));
    PumoAnimator->SetTrigger(kTricks[Random::Index(kTricks.size())]);
  }
}

}  // namespace dravik
