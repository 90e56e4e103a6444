/*
 * Splits a tween into a clock with easing, in Tween, and a typed blend between two values, in
 * TypedTween. The settings return the tween itself so that calls can be chained, which needs an
 * object already owned by a shared_ptr.
 */
#pragma once

#include <functional>

#include "core/prelude.h"

namespace dravik::SimpleTween {

/// EaseKick rises to 1 and comes back to 0.
enum class Easing { EaseLinear, EaseIn, EaseOut, EaseInOut, EaseInBack, EaseOutBack, EaseKick };

using Callback = std::function<void()>;
template <class T>
using Getter = std::function<T()>;
template <class T>
using Setter = std::function<void(T val)>;

/// Takes a value from a start to an end over time. SimpleTweener makes and runs them.
class Tween : public std::enable_shared_from_this<Tween> {
 public:
  // The lower bound keeps Update from dividing by zero: a duration of 0 becomes 0.01 seconds.
  explicit Tween(float seconds) : duration(std::max(seconds, kShortest)) {}
  virtual ~Tween() = default;

  std::shared_ptr<Tween> OnCompleted(SimpleTween::Callback cb);
  std::shared_ptr<Tween> Delay(float seconds);
  std::shared_ptr<Tween> Ease(Easing easing);

  bool IsComplete() const { return t >= 1; }
  const SimpleTween::Callback& Callback() const { return callback; }
  void Update(float dT);
  float CalcEase(float progress) const;

 private:
  static constexpr float kShortest = 0.01f;

  virtual void SetValue(float blend) = 0;

  float duration;
  float delay = 0;
  float t = 0;
  Easing ease = Easing::EaseOut;
  SimpleTween::Callback callback;
};

template <class T>
class TypedTween final : public Tween {
 public:
  TypedTween(Setter<T> apply, T start, T end, float seconds)
      : Tween(seconds), setter(std::move(apply)), startVal(start), endVal(end) {
    // The start value is applied on construction, so it already shows while a delay runs.
    setter(start);
  }

 private:
  // `blend` leaves the range 0 to 1 with the back easings, so results can pass either end. For
  // int, the difference is taken in double, where it cannot overflow, and an overshoot beyond the
  // int range is saturated.
  void SetValue(float blend) override {
    if constexpr (std::is_same_v<T, Color>) {
      setter(Color::FromVec4(startVal.ToVec4() * (1 - blend) + endVal.ToVec4() * blend));
    } else if constexpr (std::is_same_v<T, int>) {
      // A float cannot hold a large wallet to the last coin.
      setter(SaturatingInt(startVal + (static_cast<double>(endVal) - startVal) * blend));
    } else {
      setter(startVal * (1 - blend) + endVal * blend);
    }
  }

  Setter<T> setter;
  T startVal, endVal;
};

using TweenFloat = TypedTween<float>;
using TweenInt = TypedTween<int>;
using TweenVector2 = TypedTween<Vec2>;
using TweenVector3 = TypedTween<Vec3>;
using TweenColor = TypedTween<Color>;

}  // namespace dravik::SimpleTween
