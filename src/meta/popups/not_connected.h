#pragma once

#include "core/prelude.h"
#include "engine/tween/tweens.h"

namespace dravik {

/// Tells the player why there is no video to watch.
class NotConnected final : public Component {
 public:
  static void Describe(Type<NotConnected>& type);

  void ShowNoInternet();
  void ShowNoAds();
  void HideWindow();

 private:
  void Show(std::string_view description);

  Ref<Animator> anim;
  Ref<Label> textDescription;
  TweenHandle hiding;
};

}  // namespace dravik
