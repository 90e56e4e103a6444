#pragma once

#include <string_view>

#include "engine/content/asset.h"
#include "engine/render/sky.h"
#include "engine/scene/component.h"

namespace engine {

class View;

/// The scene's fog, sky and bend.
class Environment {
 public:
  static Color FogColor();
  static void SetFogColor(Color color);
  static float FogStart();
  static void SetFogStart(float distance);
  static float FogEnd();
  static void SetFogEnd(float distance);

  /// Never empty: without one of its own, the scene has a plain blue sky.
  static Asset<Sky> GetSky();
  static void SetSky(Asset<Sky> sky);

  /// "_CurveStrength" or "_CurveSide". Any other name throws.
  static float GetGlobal(std::string_view name);
  static void SetGlobal(std::string_view name, float value);

  /// Gives the view the fog, the light and the bend, which glides to new values instead of jumping.
  static void ApplyTo(View& view);
  /// No fog, no bend and the plain sky.
  static void Reset();
};

/// Gives the environment the values with which a scene begins, and resets it when the scene ends.
class Atmosphere final : public Component {
 public:
  static void Describe(Type<Atmosphere>& type);

 private:
  void CheckContent() const override;
  void OnCreated() override;
  void OnDestroyed() override;

  Asset<Sky> sky;
  Color fogColor;
  float fogStart = 12;
  float fogEnd = 50;
};

}  // namespace engine
