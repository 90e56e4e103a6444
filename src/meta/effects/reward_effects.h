#pragma once

#include "core/prelude.h"

namespace dravik {

/// Bursts a bag of coins open each time it is enabled.
class BurstCoinAnimation final : public Component {
 public:
  static void Describe(Type<BurstCoinAnimation>& type);

 private:
  void OnEnabled() override { Restart(bursting, Burst()); }
  Routine Burst();

  Ref<Animator> coinBurstAnim;
  RoutineHandle bursting;
};

/// Turns its particles red as they touch the hero, and green as they leave him.
class CoinParticle final : public Component {
 private:
  void OnStarted() override { Start(WatchHero()); }
  Routine WatchHero();
};

/// The steps of a fade of the bloom. Each lasts a frame and changes nothing in the picture.
class BloomFadeControl final : public Component {
 public:
  static void Describe(Type<BloomFadeControl>& type);

  void FadeIn() { Restart(tween, Fade()); }
  void FadeOut() { Restart(tween, Fade()); }
  void FadeOutAndIn() { Restart(tween, FadeTwice()); }

 private:
  static Routine Fade() { co_await NextFrame(); }
  static Routine FadeTwice();

  RoutineHandle tween;
};

/// Lets off the record marker's effect when the marker comes near the hero.
class HighScoreFxControl final : public Component {
 public:
  static void Describe(Type<HighScoreFxControl>& type);

  void DestroyFx() { fx->SetActive(false); }

 private:
  void OnEnabled() override;
  Routine WaitUntilNear();

  Ref<SceneObject> fx;
  RoutineHandle waiting;
};

}  // namespace dravik
