/*
 * Exercises SimpleTweener on local variables through a getter and a setter: easing shapes, exact
 * end values, pausing, and changes to the tweens from within a callback.
 */
#include "core/tween/simple_tweener.h"

#include "core/game_events.h"
#include "support/scene_test.h"

namespace dravik {
namespace {

using SimpleTween::Easing;

class SimpleTweening : public SceneTest {
 protected:
  template <class T>
  static auto Move(T& value, T end, float seconds) {
    return SimpleTweener::AddTween<T>([&] { return value; }, [&](T next) { value = next; }, end, seconds);
  }

  float value = 0;
};

TEST_F(SimpleTweening, EachEasingHasItsShape) {
  // For example, at t = 0.3 EaseIn gives 0.3 cubed = 0.027, and EaseOut gives 1 - 0.7 cubed =
  // 0.657.
  const std::pair<Easing, float> atThreeTenths[] = {
      {Easing::EaseLinear, 0.3f},  {Easing::EaseIn, 0.027f},       {Easing::EaseOut, 0.657f},
      {Easing::EaseInOut, 0.216f}, {Easing::EaseInBack, -0.0801f}, {Easing::EaseOutBack, 0.9069f},
      {Easing::EaseKick, 1},
  };
  for (const auto& [easing, expected] : atThreeTenths) {
    value = 0;
    Move(value, 1.f, 1)->Ease(easing);
    Pass(0.3f);
    EXPECT_NEAR(value, expected, 1e-3f) << EnumName(easing);
    Pass(1);
    // EaseKick ends where it began; the others end exactly on the target.
    EXPECT_EQ(value, easing == Easing::EaseKick ? 0 : 1) << EnumName(easing);
  }
}

TEST_F(SimpleTweening, ALargeCountEndsOnItsLastCoin) {
  int coins = 0;
  // Floats near two billion are 128 apart, so an end value that went through a float would miss
  // the final 1.
  Move(coins, 2'000'000'001, 0.1f);
  Pass(1);
  EXPECT_EQ(coins, 2'000'000'001);
}

TEST_F(SimpleTweening, TweensStandStillUntilTheCountdownAfterAPauseIsOver) {
  Move(value, 1.f, 1)->Ease(Easing::EaseLinear)->Delay(0.1f);
  GameEvents::OnGamePaused.Raise();
  Pass(1);
  GameEvents::OnGameResumed.Raise();
  Pass(4);
  EXPECT_EQ(value, 0);
  // The delay takes 0.1 of these seconds and leaves 0.5 of the one-second tween.
  Pass(0.6f);
  EXPECT_NEAR(value, 0.5f, 0.03f);
}

TEST_F(SimpleTweening, ACallbackMayRemoveAndAddTweens) {
  float other = 0, added = 0;
  const auto earlier = Move(other, 1.f, 5)->OnCompleted([] { FAIL(); });
  Move(value, 1.f, 0)->OnCompleted([&] {
    SimpleTweener::RemoveTween(earlier);
    Move(added, 1.f, 0);
  });
  Frames(1);
  EXPECT_EQ(added, 1);
  // Six seconds outlast the removed tween's five, so its FAIL would fire if it were still running.
  Pass(6);
  EXPECT_LT(other, 0.1f);
}

}  // namespace
}  // namespace dravik
