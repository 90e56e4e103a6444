#pragma once

#include "core/prelude.h"

namespace dravik {

/// Fades the fog and the sky to the colours of a boss's tunnel, and holds them there.
class FogColorBossTunnel final : public Component {
 public:
  static void Describe(Type<FogColorBossTunnel>& type);

  void ChangeToTunnelColor() { Restart(fading, Fade()); }
  /// The theme of the menus brings its own colours, so there is nothing to undo.
  void ChangeToDefaultColor() {}

  static inline Ref<FogColorBossTunnel> instance;

 private:
  void OnCreated() override;
  void OnEnabled() override;
  Routine Fade();

  Color fogColorInTunnel;
  Color topColorInTunnel;
  Color horizonColorInTunnel;
  Color bottomColorInTunnel;

  Color defaultFogColor;
  Color defaultTopColor;
  Color defaultHorizonColor;
  Color defaultBottomColor;
  RoutineHandle fading;
};

/// Sets the fog's distances for as long as it is enabled.
class FogFly final : public Component {
 public:
  static void Describe(Type<FogFly>& type);

 private:
  void OnEnabled() override;
  void OnDisabled() override;

  float fogStart = 0;
  float fogEnd = 0;
  float fogLastStart = 0;
  float fogLastEnd = 0;
};

}  // namespace dravik
