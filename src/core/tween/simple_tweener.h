#pragma once

#include "core/tween/tween.h"

namespace dravik {
namespace SimpleTween {

/// Runs the game's own tweens, which unlike the engine's stand still through a pause and its countdown.
class SimpleTweener final : public Component {
 public:
  static void Describe(Type<SimpleTweener>& type);

  /// Starts from what `getter` gives now. T is float, int, Vec2, Vec3 or Color.
  template <class T>
  static std::shared_ptr<Tween> AddTween(const std::type_identity_t<Getter<T>>& getter,
                                         std::type_identity_t<Setter<T>> setter, T end, float duration) {
    return Add(std::make_shared<TypedTween<T>>(std::move(setter), getter(), end, duration));
  }
  /// Its callback does not run.
  static void RemoveTween(const std::shared_ptr<Tween>& tween);

  void TweenOn() { canTween = true; }
  void TweenOff() { canTween = false; }
  void TweenOnDelayed();

 private:
  static std::shared_ptr<Tween> Add(std::shared_ptr<Tween> tween);

  void OnEnabled() override;
  void OnFrame() override;

  static inline Ref<SimpleTweener> instance;
  bool canTween = true;
  int activeTweens = 0;
  /// A removed tween leaves a gap until the walk is over.
  std::vector<std::shared_ptr<Tween>> tweens;
};

}  // namespace SimpleTween

using SimpleTween::SimpleTweener;

}  // namespace dravik
