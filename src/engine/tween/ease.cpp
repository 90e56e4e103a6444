/*
 * Maps progress to the finished share of a change. The plain curves start slowly, and Out and
 * InOut derive the other variants by mirroring them. Eased handles both ends itself, so rounding
 * in a curve cannot miss 0 or 1.
 */
#include "engine/tween/ease.h"

#include "engine/base/math.h"

namespace engine {
namespace {

float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Sine(float t) { return 1 - std::cos(t * kPi / 2); }

// Dips below 0 first, to about -0.088 at 0.5, so callers must cope with results outside 0 to 1.
float Back(float t) {
  constexpr float kTenPercentOvershoot = 1.70158f;
  return t * t * (t + kTenPercentOvershoot * (t - 1));
}

float Elastic(float t) {
  // The quarter swing at the end puts the cosine at zero, so the curve arrives at 1.
  constexpr float kSwings = 3.25f;
  constexpr float kDamping = 7;
  return 1 - std::exp(-kDamping * t) * std::cos(2 * kPi * kSwings * t);
}

/// A fall followed by three hops, each half as long as the one before.
float Bounce(float t) {
  // One fall of length 1 and hops of 1, 0.5 and 0.25.
  constexpr float kDurationInFalls = 2.75f;
  float sinceApex = t * kDurationInFalls;
  float halfHop = 1;
  for (int hop = 0; hop < 3 && sinceApex > halfHop; ++hop) {
    // Half a hop to the landing and half of the next, shorter hop up to its top. Progress 0.5 is
    // 1.375, so -0.125 from the next top, and gives 0.766.
    sinceApex -= halfHop * 1.5f;
    halfHop /= 2;
  }
  return 1 - halfHop * halfHop + sinceApex * sinceApex;
}

float Out(float (*in)(float), float t) { return 1 - in(1 - t); }
// Quad gives 0.125 at 0.25 and 0.875 at 0.75.
float InOut(float (*in)(float), float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

}  // namespace

float Eased(Ease ease, float progress) {
  if (progress <= 0) return 0;
  if (progress >= 1) return 1;
  switch (ease) {
    case Ease::Linear: return progress;
    case Ease::Step: return 0;
    case Ease::InQuad: return Quad(progress);
    case Ease::OutQuad: return Out(Quad, progress);
    case Ease::InOutQuad: return InOut(Quad, progress);
    case Ease::InCubic: return Cubic(progress);
    case Ease::OutCubic: return Out(Cubic, progress);
    case Ease::InOutCubic: return InOut(Cubic, progress);
    case Ease::InSine: return Sine(progress);
    case Ease::OutSine: return Out(Sine, progress);
    case Ease::InOutSine: return InOut(Sine, progress);
    case Ease::InBack: return Back(progress);
    case Ease::OutBack: return Out(Back, progress);
    case Ease::InOutBack: return InOut(Back, progress);
    case Ease::OutElastic: return Elastic(progress);
    case Ease::OutBounce: return Bounce(progress);
  }
  return progress;
}

}  // namespace engine
