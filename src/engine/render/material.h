#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/base/math.h"

namespace engine {

class Node;
class Texture;

/// How a mesh is drawn, beyond the colours of its vertices. A change shows on everything that shares the material.
struct Material {
  static constexpr const char* kFolder = "materials";

  struct Waves {
    float height = 0;
    float length = 5;
    /// How much lighter the crests are, and darker the troughs.
    float sparkle = 0;
  };

  /// Turns the colours into one plain colour with distance, before fine patterns can start to flicker.
  struct Blur {
    /// Its alpha is how far that goes.
    Color into{0, 0, 0, 0};
    Vec2 between{0, 1};
  };

  Material() = default;
  explicit Material(const Node& entry);

  /// A mesh without a material is drawn with a plain one.
  static const Material& OrPlain(const Material* material);

  /// "_Alpha" or "_Glow". Any other name throws.
  void SetFloat(std::string_view name, float value);
  /// "_MainTex" or "_EmissionMap". Any other name throws.
  void SetTexture(std::string_view name, std::shared_ptr<const Texture> texture);

  bool IsTextured() const { return mainTexture || emissionMap; }

  Color color;
  /// At 0 and below nothing is drawn.
  float alpha = 1;
  /// With a flash, `alpha` never fades the mesh: it is how far the mesh turns to this colour.
  std::optional<Color> flash;
  float glow = 0;
  bool additive = false;
  bool twoSided = false;
  /// Lit at the vertices only: much cheaper for what fills the screen, coarser on round shapes.
  bool perVertex = false;
  /// How far the wind pushes a point, for each unit of its height in the mesh.
  float sway = 0;
  Waves waves;
  Blur blur;
  /// Small details need not be drawn beyond this distance.
  float reach = std::numeric_limits<float>::max();
  std::shared_ptr<const Texture> mainTexture;
  std::shared_ptr<const Texture> emissionMap;
};

}  // namespace engine
