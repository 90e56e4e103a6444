#pragma once

#include <array>
#include <vector>

#include "engine/render/lighting.h"
#include "engine/shapes/mesh_data.h"

namespace engine {

namespace gl {
class Program;
}

struct Lens {
  /// Vertical, in degrees.
  float fieldOfView = 60;
  float nearPlane = 0.05f;
  float farPlane = 300;
};

struct Fog {
  Color color;
  float start = 1000;
  /// Nothing is seen beyond; on the last stretch before it, things dissolve into the sky.
  float end = 2000;

  float DissolveStart() const { return Lerp(start, end, 0.7f); }
};

/// How the world curves away from the camera along the road.
struct Bend {
  /// The distance that stays straight.
  static constexpr float kStraight = 3;

  /// Sideways and upward, for each square unit of further distance.
  Vec2 shift{0};

  /// From the game's two curve values.
  static Bend FromCurve(float strength, float side);

  Vec2 At(float distance) const;
  /// The slope at which an eye at that height sees flat ground end, which it does at `farthest` at the latest.
  float HorizonSlope(float eyeHeight, float farthest) const;
};

/// Everything about one picture that is the same for all the things in it.
class View {
 public:
  View(Vec3 eye, Quat rotation, const Lens& lens, float aspect);

  /// Whether any of the box may show within `reach`, bend and fog considered.
  bool Sees(Bounds bounds, float reach = std::numeric_limits<float>::max()) const;
  /// The directions of the picture's corners: top left, top right, bottom left, bottom right.
  std::array<Vec3, 4> CornerDirections() const;
  /// How much larger than through the usual lens things look, across the narrower side of the picture.
  float Magnification() const;
  /// Sets the uniforms of view.glsl and light.glsl.
  void ApplyTo(gl::Program& program) const;

  const Vec3 eye;
  const Quat rotation;
  const Lens lens;
  /// Width over height.
  const float aspect;
  const Mat4 viewProjection;
  Fog fog;
  Bend bend;
  Lighting lighting;
  float groundShade = 0;
  float time = 0;

 private:
  std::array<Vec4, 4> sides;
};

Mat4 ViewProjection(Vec3 eye, Quat rotation, const Lens& lens, float aspect);
/// Where a camera with that rotation must stand for the points to just fill its picture.
Vec3 FittingEye(std::vector<Vec3> points, Quat rotation, const Lens& lens, float aspect);

inline Vec3 Rgb(Color color) { return {color.r, color.g, color.b}; }

}  // namespace engine
