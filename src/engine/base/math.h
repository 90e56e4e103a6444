#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <string_view>

// Space is left-handed: x right, y up, z away from the camera. Angles are degrees.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr Vec3 kZero{0, 0, 0};
inline constexpr Vec3 kOne{1, 1, 1};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

/// A colour with straight alpha, each channel from 0 to 1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  /// Reads "#RRGGBB" or "#RRGGBBAA"; the "#" may be left out.
  static std::optional<Color> Parse(std::string_view text);
  static constexpr Color FromVec4(Vec4 v) { return {v.x, v.y, v.z, v.w}; }

  constexpr Vec4 ToVec4() const { return {r, g, b, a}; }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};

constexpr float Clamp01(float value) { return std::clamp(value, 0.f, 1.f); }

/// The interpolations hold `t` between 0 and 1.
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * Clamp01(t); }
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * Clamp01(t); }
Color Lerp(Color a, Color b, float t);
Quat Lerp(Quat a, Quat b, float t);
Quat Slerp(Quat a, Quat b, float t);
/// Where `value` lies between `a` and `b`, from 0 to 1.
float InverseLerp(float a, float b, float value);

float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

/// Wraps `value` into [0, length).
float Repeat(float value, float length);
/// The shortest turn from one angle to another, in [-180, 180).
float DeltaAngle(float from, float to);

/// Applies roll (z), then pitch (x), then yaw (y). Positive pitch looks down.
Quat FromEuler(Vec3 degrees);
/// The inverse of FromEuler, each angle in [0, 360).
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// The rotation that turns +z to `forward`; none for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
float AngleBetween(Quat a, Quat b);
/// Zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 v);
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

/// Points are the same within 1e-5, rotations within 0.1 degree.
bool Same(Vec3 a, Vec3 b);
bool Same(Quat a, Quat b);

/// Sums and conversions that stop at the ends of the int range.
int SaturatingAdd(int a, int b);
int SaturatingInt(double value);

}  // namespace engine
