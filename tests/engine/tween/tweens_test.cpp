/*
 * Steps tweens through simulated frames of a tenth of a second and checks their values and how
 * often they end. ValueTo starts from 0, writes into the fixture's value and counts completions in
 * ends.
 */
#include "engine/tween/tweens.h"

#include <gtest/gtest.h>

#include "engine/base/enum_names.h"
#include "engine/scene/scene.h"
#include "engine/scene/type.h"
#include "engine/time/time.h"

namespace engine {
namespace {

class TweenOwner final : public Component {};

class TweensTest : public testing::Test {
 protected:
  void SetUp() override { Time::Reset(); }
  void TearDown() override { Scene::Clear(); }

  static void Run(float seconds) {
    // Rounded, so that a product just under a whole number does not lose a frame.
    for (int frame = 0; frame < std::lround(seconds * 10); ++frame) {
      Time::Advance(0.1f);
      Tweens::Step();
      // Destroyed objects go only here, after the tweens have stepped.
      Scene::EndFrame();
    }
  }

  TweenHandle ValueTo(float to, float duration) {
    return Tweens::Value(owner, 0.f, to, duration, [this](float now) { value = now; }).OnComplete([this] { ++ends; });
  }

  SceneObject& object = Scene::Top().AddChild("Owner");
  TweenOwner& owner = object.Add<TweenOwner>();
  // Tweens start from 0, so -1 shows that none has written yet.
  float value = -1;
  int ends = 0;
};

TEST(EaseTest, NoEasingJumps) {
  for (const std::string_view name : kEnumNames<Ease>) {
    // Step is meant to jump, and empty names are no easing.
    if (name.empty() || name == "Step") continue;
    for (int step = 0; step < 1000; ++step) {
      const Ease ease = *ParseEnum<Ease>(name);
      ASSERT_NEAR(Eased(ease, step / 1000.f), Eased(ease, (step + 1) / 1000.f), 0.02f) << name << " at " << step;
    }
  }
}

TEST_F(TweensTest, WaitsEasesOutAndEndsOnce) {
  const TweenHandle tween = ValueTo(8, 1).Delay(0.5f);
  Run(0.4f);
  EXPECT_EQ(value, -1);
  Run(0.6f);
  // Half a second into the move, easing out has covered 1 - 0.5 * 0.5 of the way, 6 of 8.
  EXPECT_NEAR(value, 6, 1e-3);
  Run(0.5f);
  EXPECT_EQ(value, 8);
  EXPECT_FALSE(tween.IsRunning());
  Run(1);
  EXPECT_EQ(ends, 1);
}

TEST_F(TweensTest, OnlyRealTimeGoesOnInAPause) {
  Time::SetScale(0);
  ValueTo(1, 0.2f);
  ValueTo(2, 0.2f).RealTime();
  Run(1);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(value, 2);
}

TEST_F(TweensTest, OutlivesDeactivationAndDiesWithItsOwner) {
  ValueTo(1, 1).Easing(Ease::Linear);
  object.SetActive(false);
  Run(0.4f);
  object.Destroy();
  Run(1);
  // The tween gets one more step in the frame that removes its owner, from 0.4 to 0.5, and never
  // completes.
  EXPECT_NEAR(value, 0.5f, 1e-4);
  EXPECT_EQ(ends, 0);
}

TEST_F(TweensTest, KillsAndRestartsByIdentifier) {
  ValueTo(1, 0.5f).Id("killed");
  // Keep lets a finished tween be restarted; the killed one stays gone, so only one more end is
  // counted.
  ValueTo(2, 0.5f).Id("kept").Keep();
  Tweens::Kill("killed");
  Run(1);
  EXPECT_EQ(ends, 1);
  Tweens::Restart("killed");
  Tweens::Restart("kept");
  Run(0.1f);
  EXPECT_LT(value, 2);
  Run(1);
  EXPECT_EQ(ends, 2);
}

TEST_F(TweensTest, SequenceHandsLeftOverTimeOnAndStopsWhenKilledFromInside) {
  TweenHandle sequence = Tweens::Sequence(owner);
  sequence.Append(Tweens::Wait(owner, 0.25f))
      .Append(ValueTo(1, 1).Easing(Ease::Linear))
      .Append(Tweens::Wait(owner, 0.1f).OnComplete([&] { sequence.Kill(); }))
      .Append(ValueTo(5, 0))
      .OnComplete([] { FAIL(); });
  Run(0.5f);
  // The wait ends in the middle of the third frame and passes 0.05 seconds on. Starting at the
  // next frame instead would give 0.2.
  EXPECT_NEAR(value, 0.25f, 1e-4);
  Run(2);
  EXPECT_EQ(value, 1);
  EXPECT_EQ(ends, 1);
}

TEST_F(TweensTest, ShakeStaysWithinItsStrengthAndComesHome) {
  const Vec3 home{1, 2, 3};
  object.SetLocalPosition(home);
  Tweens::Shake(owner, object, {.duration = 1, .strength = 0.5f});
  float farthest = 0;
  for (int frame = 0; frame < 10; ++frame) {
    Run(0.1f);
    farthest = std::max(farthest, glm::distance(object.LocalPosition(), home));
  }
  // The shake must both reach its strength and stay within it.
  EXPECT_NEAR(farthest, 0.5f, 1e-3);
  // Compared exactly, so no small offset may remain.
  EXPECT_EQ(object.LocalPosition(), home);
}

}  // namespace
}  // namespace engine
