/*
 * Feeds raw events to Input and checks the state that the frames after them show. Events wait
 * until BeginFrame, which may spread them over several frames so that a quick press or touch is
 * not lost. Input's state is shared by the whole program, so the fixture resets it before and
 * after a test.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class InputTest : public testing::Test {
 protected:
  InputTest() { Input::Reset(); }
  ~InputTest() override { Input::Reset(); }

  static void Frames(int count = 1) {
    for (int i = 0; i < count; ++i) Input::BeginFrame(0.02f);
  }
};

TEST_F(InputTest, APressAndReleaseBetweenTwoFramesAreBothSeen) {
  // Both events arrive before one frame. The press is shown in the first and the release is held
  // back to the second, so the key counts as held for one frame.
  Input::Feed(KeyEvent{Key::Space, true});
  Input::Feed(KeyEvent{Key::Space, false});
  Frames();
  EXPECT_TRUE(Input::WasPressed(Key::Space));
  EXPECT_TRUE(Input::IsHeld(Key::Space));
  Frames();
  EXPECT_FALSE(Input::WasPressed(Key::Space));
  EXPECT_TRUE(Input::WasReleased(Key::Space));
  Frames();
  EXPECT_FALSE(Input::WasReleased(Key::Space));
}

TEST_F(InputTest, AFingerGoesThroughItsPhasesHoweverQuickItIs) {
  Input::Feed(TouchEvent{3, TouchPhase::Began, {10, 10}});
  Input::Feed(TouchEvent{3, TouchPhase::Moved, {15, 10}});
  Input::Feed(TouchEvent{3, TouchPhase::Moved, {20, 14}});
  Frames();
  ASSERT_EQ(Input::Touches().size(), 1u);
  EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Began);
  EXPECT_EQ(Input::Touches()[0].position, Vec2(10, 10));
  Frames();
  EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Moved);
  // The moves were held back while Began was shown, then merged into one: (20, 14) - (10, 10) =
  // (10, 4).
  EXPECT_EQ(Input::Touches()[0].delta, Vec2(10, 4));
  Frames();
  EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Stationary);

  Input::Feed(TouchEvent{3, TouchPhase::Ended, {20, 14}});
  Frames();
  EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Ended);
  Frames();
  EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(InputTest, LosingTheFocusLeavesNothingHeld) {
  Input::Feed(KeyEvent{Key::Left, true});
  Input::Feed(TouchEvent{0, TouchPhase::Began, {10, 10}});
  Frames();
  // Back goes down with no frame before ReleaseAll, so its press must not surface afterwards.
  Input::Feed(KeyEvent{Key::Back, true});
  Input::ReleaseAll();
  Frames();
  EXPECT_TRUE(Input::WasReleased(Key::Left));
  EXPECT_FALSE(Input::IsHeld(Key::Back));
  EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Cancelled);
}

TEST_F(InputTest, TheTiltFollowsWhatWasUsedLastAndNeverAnIdleStickOrSensor) {
  Input::Feed(TiltEvent{0.3f});
  Frames();
  EXPECT_EQ(Input::Tilt(), 0.3f);

  Input::Feed(KeyEvent{Key::Left, true});
  Frames();
  EXPECT_GT(Input::Tilt(), 0) << "the keys ease";
  // A change of 0.01 in the sensor and a stick at 0.05 are too slight to take over from the key.
  Input::Feed(TiltEvent{0.31f});
  Input::Feed(StickEvent{0.05f});
  Frames(20);
  const float fullLeft = Input::Tilt();
  EXPECT_LT(fullLeft, 0);

  Input::Feed(StickEvent{0.5f});
  Frames(20);
  // Half a stick gives half of what a held key reaches, on the other side, though Left was never
  // released.
  EXPECT_FLOAT_EQ(Input::Tilt(), -fullLeft / 2);
  Input::Feed(StickEvent{0});
  Frames(20);
  // The centred stick stays in charge, and neither the key nor the sensor's last value comes back.
  EXPECT_EQ(Input::Tilt(), 0);

  Input::Feed(TiltEvent{0.6f});
  Frames();
  EXPECT_EQ(Input::Tilt(), 0.6f);
}

}  // namespace
}  // namespace engine
