#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/base/math.h"
#include "engine/tween/ease.h"

namespace engine {

class Component;
class SceneObject;
struct Tween;

/// Sets up and controls a tween. Once the tween has ended or been killed, every call on its handle does nothing.
class TweenHandle {
 public:
  TweenHandle() = default;

  TweenHandle Delay(float seconds) const;
  /// The default is Ease::OutQuad.
  TweenHandle Easing(Ease ease) const;
  /// Ignores the time scale.
  TweenHandle RealTime() const;
  TweenHandle Id(std::string id) const;
  TweenHandle OnComplete(std::function<void()> callback) const;
  /// Keeps the tween after its end, so that it can be restarted.
  TweenHandle Keep() const;
  /// Makes `step` the next part of this sequence; it then runs on the sequence's clock.
  TweenHandle Append(const TweenHandle& step) const;

  bool IsRunning() const;
  void Restart() const;
  /// Ends the tween where it is, without its completion callback.
  void Kill() const;

 private:
  friend class Tweens;
  explicit TweenHandle(const std::shared_ptr<Tween>& tween) : tween(tween) {}

  std::weak_ptr<Tween> tween;
};

struct ShakeSettings {
  float duration = 0.3f;
  /// The reach of the first swing; the later ones fade to nothing.
  float strength = 0.1f;
  /// Swings per second.
  float vibrations = 10;
  /// How far, in degrees, a swing may stray from going straight back.
  float randomness = 90;
};

/// The tween library. A tween first moves in the next Step, outlives its owner's deactivation and dies with its owner.
class Tweens {
 public:
  /// Hands `update` a number, vector or colour on its way from `from` to `to`.
  template <class T, class Update>
  static TweenHandle Value(Component& owner, T from, std::type_identity_t<T> to, float duration, Update update) {
    static_assert(!std::is_integral_v<T>, "tween a float and round it");
    return Add(owner, duration, [from, to, update = std::move(update)](float done) mutable {
      if constexpr (std::is_same_v<T, Color>) {
        update(Color::FromVec4(glm::mix(from.ToVec4(), to.ToVec4(), done)));
      } else {
        update(from * (1 - done) + to * done);
      }
    });
  }
  static TweenHandle Wait(Component& owner, float duration);
  /// Shakes the object's local position, and leaves it where it was.
  static TweenHandle Shake(Component& owner, SceneObject& object, const ShakeSettings& settings);
  /// Runs the tweens appended to it one after another.
  static TweenHandle Sequence(Component& owner);

  static void Kill(std::string_view id);
  static void Restart(std::string_view id);

  static void Step();

 private:
  static TweenHandle Add(Component& owner, float duration, std::function<void(float)> apply);
};

}  // namespace engine
