#pragma once

#include "core/prelude.h"

namespace dravik {

/// Reads the first finger on the screen during a run as a tap or a swipe. A direction shows for one frame.
class SwipeManager final : public Component {
 public:
  enum class SwipeType { NONE, LEFT, RIGHT, UP, DOWN, TAP };

  static void Describe(Type<SwipeManager>& type);

  static SwipeType SwipeDirection() { return instance ? instance->swipeType : SwipeType::NONE; }

 private:
  void OnCreated() override { instance = this; }
  void OnStarted() override;
  void OnFrame() override;

  void Evaluate(Vec2 position);
  /// Reports a gesture, and measures the next one from here.
  void Recognise(SwipeType gesture, Vec2 position);
  void ShowInfo();

  static inline Ref<SwipeManager> instance;
  Ref<Label> swipeInfo;
  SwipeType swipeType = SwipeType::NONE;
  Vec2 touchStartPosition{0}, currentSwipe{0};
  double touchStartTime = 0;
  /// In pixels.
  float minimumSwipeLength = 0;
};

}  // namespace dravik
