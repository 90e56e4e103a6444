#pragma once

#include <functional>

#include "core/prelude.h"
#include "engine/tween/tweens.h"

namespace dravik {

/// One page of the menus. It fades and slides in and out on real time, so also while the game is paused.
class MenuScreen : public Component {
 public:
  enum class TransitionDirection { Forward, Back };
  using Callback = std::function<void()>;

  static void Describe(Type<MenuScreen>& type);

  /// Each ends a transition that is still running, whose callback is then never called.
  virtual void Show(float fade, TransitionDirection direction, Callback callback);
  virtual void Hide(float fade, TransitionDirection direction, Callback callback);

  Ref<OpacityGroup> CanvasGroup() const { return canvasGroup; }

 protected:
  void OnCreated() override;

 private:
  void KillTweens() const;
  void StartTweens(float opacity, Vec2 from, Vec2 to, float fade, Callback callback);

  Ref<OpacityGroup> canvasGroup;
  Ref<UiRect> rectXfm;
  TweenHandle alphaTween;
  TweenHandle posTween;
};

}  // namespace dravik
