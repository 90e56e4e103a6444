#pragma once

#include "core/tween/tween.h"

namespace dravik {

/// The toast of a run: it slides in from the right, drifts while its message stands, and leaves to the left.
class InfoPopup final : public Component {
 public:
  static void Describe(Type<InfoPopup>& type);

  void ShowMessage(std::string_view message, float duration, float fadeTime);
  /// Gives way to a message that is showing.
  void SpeedMessage(std::string_view message, float duration, float fadeTime);
  /// With a bar that shrinks for `duration`.
  void ShowCountdown(std::string_view message, float duration, float fadeTime);
  void HideCountdown();

 private:
  using TweenPointer = std::shared_ptr<SimpleTween::Tween>;

  void OnCreated() override;

  void RunCycle(float duration, float fadeTime);
  TweenPointer FadeTo(float opacity, float seconds);
  TweenPointer SlideTo(float x, float seconds);
  void PlaceAt(float x);

  Ref<OpacityGroup> canvasGroup;
  Ref<Label> text;
  Ref<OpacityGroup> countdown;
  Ref<SceneObject> countdownProgress;
  TweenPointer alphaTween;
  TweenPointer positionTween;
  TweenPointer countdownTween;
  bool isShowing = false;
};

}  // namespace dravik
