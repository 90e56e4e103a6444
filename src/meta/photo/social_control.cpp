/*
 * Serves the share panel's two buttons. The capture runs as a routine because it has to wait
 * within a frame, while the way back to the game swaps the canvases at once and then raises
 * `OnBackToGame`.
 */
#include "meta/photo/social_control.h"

#include "core/game_manager.h"
#include "engine/render/renderer.h"
#include "engine/runtime/app.h"
#include "engine/scene/type.h"

namespace dravik {

void SocialControl::Describe(Type<SocialControl>& type) {
  type.Field("socialCanvas", &SocialControl::socialCanvas)
      .Field("gameCanvas", &SocialControl::gameCanvas)
      .Field("screenShotButtonGo", &SocialControl::screenShotButtonGo)
      .Field("fuelBarGo", &SocialControl::fuelBarGo)
      .Field("buttonsGo", &SocialControl::buttonsGo)
      .Method("ButtonTakeScreenShotAndShare", &SocialControl::ButtonTakeScreenShotAndShare)
      .Method("ButtonBackToGame", &SocialControl::ButtonBackToGame);
}

Routine SocialControl::Capture() {
  for (const Ref<SceneObject>& button : buttonsGo) button->SetActive(false);
  // The frame has to be drawn without the buttons before it is captured, so they return only after
  // `Renderer::Capture`.
  co_await EndOfFrame();
  Renderer::Capture(App::ScreenSize());
  for (const Ref<SceneObject>& button : buttonsGo) button->SetActive(true);
}

void SocialControl::ButtonBackToGame() {
  socialCanvas->SetActive(false);
  screenShotButtonGo->SetActive(true);
  gameCanvas->SetActive(true);
  OnBackToGame.Raise();
  // The fuel bar may be unassigned, and it does not come back for a game whose state is `Dead`.
  if (fuelBarGo && GameManager::GameState() != GAMESTATE::Dead) fuelBarGo->SetActive(true);
}

}  // namespace dravik
