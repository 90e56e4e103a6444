#pragma once

#include "core/prelude.h"
#include "engine/animation/curve.h"

namespace dravik {

/// Spins its object.
class RotationAll final : public Component {
 public:
  static void Describe(Type<RotationAll>& type);

 private:
  void OnFrame() override;

  /// Degrees a second about its own axes.
  Vec3 speed{0};
};

/// Moves its object out along an offset and back, more slowly while the hero is slowed.
class SlideMotion final : public Component {
 public:
  static void Describe(Type<SlideMotion>& type);

 private:
  /// Keys, written as in an animation clip.
  struct MotionCurve {
    static MotionCurve FromNode(const Node& keys) { return {Curve(keys)}; }

    std::optional<Curve> keys;
  };

  void CheckContent() const override;
  void OnCreated() override;
  void OnFrame() override;

  Vec3 offset = kUp;
  float cycleTime = 4;
  /// The share of the offset over one cycle, from 0 to 1. Without one it eases there and back.
  MotionCurve motionCurve;
  Vec3 startPos{0};
  float phase = 0;
};

}  // namespace dravik
