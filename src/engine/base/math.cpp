/*
 * Does the arithmetic of vectors, rotations, angles and colours in functions that keep no state.
 * Rotations are unit quaternions, of which q and -q mean the same one, so blends and comparisons
 * have to allow for the sign. Several functions give degenerate input, such as a zero vector or a
 * NaN, a fixed result.
 */
#include "engine/base/math.h"

#include <charconv>
#include <cstdint>
#include <limits>

namespace engine {
namespace {

constexpr float kSamePoint = 1e-5f;
constexpr float kSameRotation = 0.1f;

Quat OnSameSide(Quat q, Quat reference) { return glm::dot(q, reference) < 0 ? -q : q; }

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
  if (text.starts_with('#')) text.remove_prefix(1);
  if (text.size() != 6 && text.size() != 8) return std::nullopt;
  std::uint32_t bits = 0;
  const char* end = text.data() + text.size();
  if (std::from_chars(text.data(), end, bits, 16).ptr != end) return std::nullopt;
  // "FF8000" becomes FF8000FF: opaque, with red 1, green 128/255 and blue 0.
  if (text.size() == 6) bits = bits << 8 | 0xff;
  const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}

Color Lerp(Color a, Color b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

Quat Lerp(Quat a, Quat b, float t) {
  t = Clamp01(t);
  // Without the change of side, the blend could take the long way round or cancel to nothing.
  return glm::normalize(a * (1 - t) + OnSameSide(b, a) * t);
}

Quat Slerp(Quat a, Quat b, float t) { return glm::normalize(glm::slerp(a, b, Clamp01(t))); }

float InverseLerp(float a, float b, float value) { return a == b ? 0 : Clamp01((value - a) / (b - a)); }

float MoveTowards(float from, float to, float maxStep) {
  return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
  const float distance = glm::distance(from, to);
  return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

float Repeat(float value, float length) {
  const float wrapped = value - std::floor(value / length) * length;
  // Rounding can lift a tiny negative value to the length itself, and a length of 0 gives NaN;
  // both become 0.
  return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

// From 350 to 10: -340 + 180 is -160, which wraps to 200, and less 180 that is 20.
float DeltaAngle(float from, float to) { return Repeat(to - from + 180, 360) - 180; }

Quat AngleAxis(float degrees, Vec3 axis) { return glm::angleAxis(glm::radians(degrees), Normalized(axis)); }

Quat FromEuler(Vec3 degrees) {
  const Vec3 radians = glm::radians(degrees);
  return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  // The third column is where +z goes: its y is -sin(pitch), and level is the size of cos(pitch).
  // Pitch thus stays within 90 degrees of level: 100 comes back as 80, with yaw and roll turned by
  // 180.
  const float level = std::hypot(m[2].x, m[2].z);
  Vec3 radians{std::atan2(-m[2].y, level), std::atan2(m[2].x, m[2].z), std::atan2(m[0].y, m[1].y)};
  // Looking straight up or down, yaw and roll turn about the same axis: all of the turn counts as yaw.
  if (level < 1e-4f) radians = {radians.x, std::atan2(-m[0].z, m[0].x), 0};
  const Vec3 degrees = glm::degrees(radians);
  // Rounding noise just below 0 must not read as 360.
  const auto wrap = [](float angle) { return std::abs(angle) < 1e-4f ? 0 : Repeat(angle, 360); };
  return {wrap(degrees.x), wrap(degrees.y), wrap(degrees.z)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  if (z == kZero) return kNoRotation;
  Vec3 x = Normalized(glm::cross(up, z));
  // Forward runs along up, so another axis stands in, chosen so that it is not parallel to forward
  // too.
  if (x == kZero) x = Normalized(glm::cross(std::abs(z.z) < 0.9f ? kForward : kUp, z));
  return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

float AngleBetween(Quat a, Quat b) {
  // The arc cosine of the dot product is too coarse for small angles.
  const Quat turn = glm::conjugate(a) * b;
  // The absolute value makes q and -q agree, so the result is from 0 to 180.
  return glm::degrees(2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Vec3 Normalized(Vec3 v) {
  const float length = glm::length(v);
  return length > 1e-12f ? v / length : kZero;
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  return {Vec4(m[0] * scale.x, 0), Vec4(m[1] * scale.y, 0), Vec4(m[2] * scale.z, 0), Vec4(position, 1)};
}

bool Same(Vec3 a, Vec3 b) { return glm::distance(a, b) < kSamePoint; }

bool Same(Quat a, Quat b) { return AngleBetween(a, b) < kSameRotation; }

// A double holds the sum of two ints exactly, so nothing overflows before the clamp.
int SaturatingAdd(int a, int b) { return SaturatingInt(static_cast<double>(a) + b); }

int SaturatingInt(double value) {
  using Limits = std::numeric_limits<int>;
  // Casting a NaN or a value out of range is undefined, so both are dealt with before the cast.
  return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

}  // namespace engine
