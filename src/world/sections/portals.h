#pragma once

#include "core/prelude.h"

namespace dravik {

/// Changes the fog and the sky when the hero passes through its volume.
class PortalProperties final : public Component {
 public:
  static void Describe(Type<PortalProperties>& type);

  Color FogColor() const { return fogColor; }
  void SetFogColor(Color value) { fogColor = value; }
  Asset<Sky> SkyMaterial() const { return skyMaterial; }
  void SetSkyMaterial(Asset<Sky> value) { skyMaterial = std::move(value); }

 private:
  void OnEnabled() override { hasTouched = false; }
  void OnContactEnter(SceneObject& other) override;

  Asset<AudioClip> portalEnterClip;
  Color fogColor;
  Asset<Sky> skyMaterial;
  bool hasTouched = false;
};

/// Gives the portals of its section the section's theme, and notes that the player has reached it.
class NextThemeProperties final : public Component {
 public:
  static void Describe(Type<NextThemeProperties>& type);

  void SetProperties(Ref<PortalProperties> portal);
  /// Straightens the road, and bends it anew in the ways that its flags allow.
  void CurvedWorld();

 private:
  bool isCurveStrength = false;
  bool isCurveSide = false;
};

}  // namespace dravik
