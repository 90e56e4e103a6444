/*
 * Changes the fog and the sky that the whole scene shares. FogColorBossTunnel notes the colours in
 * force when it is created, and its fade runs from those to the tunnel's colours. FogFly swaps the
 * fog distances when enabled and puts back the ones it found when disabled.
 */
#include "world/sections/fog.h"

#include "core/game_manager.h"
#include "engine/render/environment.h"
#include "engine/scene/type.h"

namespace dravik {
namespace {

constexpr float kFadeDelay = 2;
constexpr float kFadeRate = 0.5f;

}  // namespace

void FogColorBossTunnel::Describe(Type<FogColorBossTunnel>& type) {
  type.Field("fogColorInTunnel", &FogColorBossTunnel::fogColorInTunnel)
      .Field("topColorInTunnel", &FogColorBossTunnel::topColorInTunnel)
      .Field("horizonColorInTunnel", &FogColorBossTunnel::horizonColorInTunnel)
      .Field("bottomColorInTunnel", &FogColorBossTunnel::bottomColorInTunnel)
      .Method("ChangeToTunnelColor", &FogColorBossTunnel::ChangeToTunnelColor)
      .Method("ChangeToDefaultColor", &FogColorBossTunnel::ChangeToDefaultColor);
}

void FogColorBossTunnel::OnCreated() {
  instance = this;
  // A sky must be set before this component is created.
  const Sky& sky = *Environment::GetSky();
  defaultFogColor = Environment::FogColor();
  defaultTopColor = sky.GetColor("_Color1");
  defaultHorizonColor = sky.GetColor("_Color2");
  defaultBottomColor = sky.GetColor("_Color3");
  // The fade paints a copy, so that the theme's sky keeps its colours.
  Environment::SetSky(Asset<Sky>(std::make_shared<Sky>(sky)));
}

void FogColorBossTunnel::OnEnabled() {
  ListenWhileEnabled(GameManager::OnGameMenus, &FogColorBossTunnel::ChangeToDefaultColor);
}

Routine FogColorBossTunnel::Fade() {
  co_await Seconds(kFadeDelay);
  // The loop has no exit: t reaches 1 after two seconds at a rate of 0.5, and from then on the
  // tunnel's colours are written again each frame until the routine is stopped.
  for (float t = 0;;) {
    t = std::min(t + kFadeRate * Time::Delta(), 1.f);
    // The sky is fetched anew each frame, because it may be replaced during the wait.
    Sky& sky = *Environment::GetSky();
    Environment::SetFogColor(Lerp(defaultFogColor, fogColorInTunnel, t));
    sky.SetColor("_Color1", Lerp(defaultTopColor, topColorInTunnel, t));
    sky.SetColor("_Color2", Lerp(defaultHorizonColor, horizonColorInTunnel, t));
    sky.SetColor("_Color3", Lerp(defaultBottomColor, bottomColorInTunnel, t));
    co_await NextFrame();
  }
}

void FogFly::Describe(Type<FogFly>& type) {
  type.Field("fogStart", &FogFly::fogStart).Required().Field("fogEnd", &FogFly::fogEnd).Required();
}

void FogFly::OnEnabled() {
  // The old distances must be read before the new ones are set, or OnDisabled would restore this
  // component's own.
  fogLastStart = Environment::FogStart();
  fogLastEnd = Environment::FogEnd();
  Environment::SetFogStart(fogStart);
  Environment::SetFogEnd(fogEnd);
}

void FogFly::OnDisabled() {
  Environment::SetFogStart(fogLastStart);
  Environment::SetFogEnd(fogLastEnd);
}

}  // namespace dravik
