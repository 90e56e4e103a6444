#pragma once

#include "core/prelude.h"

namespace dravik {

/// The share panel. It captures the screen without its own buttons; the picture is not passed on.
class SocialControl final : public Component {
 public:
  using SocialHandler = Event<>;
  static inline SocialHandler OnBackToGame;

  static void Describe(Type<SocialControl>& type);

  void ButtonTakeScreenShotAndShare() { Start(Capture()); }
  void ButtonBackToGame();

 private:
  Routine Capture();

  Ref<SceneObject> socialCanvas;
  Ref<SceneObject> gameCanvas;
  Ref<SceneObject> screenShotButtonGo;
  Ref<SceneObject> fuelBarGo;
  std::vector<Ref<SceneObject>> buttonsGo;
};

}  // namespace dravik
