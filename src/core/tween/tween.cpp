/*
 * Advances a tween's clock and bends its progress into the blend that SetValue receives.
 */
#include "core/tween/tween.h"

namespace dravik::SimpleTween {
namespace {

constexpr float kOvershoot = 1.7f;
constexpr float kKickPeak = 0.3f;

float In(float t) { return t * t * t; }
float Out(float t) { return 1 - In(1 - t); }
float InOut(float t) { return t * t * (3 - 2 * t); }
// Negative until t passes 1.7 / 2.7, about 0.63: at 0.5 it gives 0.25 * (1.35 - 1.7) = -0.0875, a
// short move backwards.
float InBack(float t) { return t * t * ((kOvershoot + 1) * t - kOvershoot); }

}  // namespace

std::shared_ptr<Tween> Tween::OnCompleted(SimpleTween::Callback cb) {
  callback = std::move(cb);
  return shared_from_this();
}

std::shared_ptr<Tween> Tween::Delay(float seconds) {
  delay = seconds;
  return shared_from_this();
}

std::shared_ptr<Tween> Tween::Ease(Easing easing) {
  ease = easing;
  return shared_from_this();
}

void Tween::Update(float dT) {
  // The frame that uses up the delay moves nothing, and its surplus is dropped.
  if (delay > 0) {
    delay -= dT;
    return;
  }
  t = Clamp01(t + dT / duration);
  SetValue(CalcEase(t));
}

float Tween::CalcEase(float progress) const {
  switch (ease) {
    case Easing::EaseIn: return In(progress);
    case Easing::EaseOut: return Out(progress);
    case Easing::EaseInOut: return InOut(progress);
    case Easing::EaseInBack: return InBack(progress);
    case Easing::EaseOutBack: return 1 - InBack(1 - progress);
    case Easing::EaseKick:
      // Both halves meet at 1 when progress is 0.3. At 0.65 the second is halfway, 1 - InOut(0.5)
      // = 0.5.
      return progress < kKickPeak ? Out(progress / kKickPeak) : 1 - InOut((progress - kKickPeak) / (1 - kKickPeak));
    default: return progress;
  }
}

}  // namespace dravik::SimpleTween
