/*
 * Steps a 64-bit state and scrambles a copy of it for every draw, so the seed and the order of
 * calls fix the sequence.
 */
#include "engine/base/random.h"

namespace engine {

std::uint64_t RandomStream::Bits() {
  std::uint64_t bits = state += 0x9e3779b97f4a7c15;
  bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
  return bits ^ bits >> 31;
}

float RandomStream::Value() {
  constexpr int kFloatBits = 24;
  // A float holds 24 bits exactly, so no result rounds up to 1.
  return static_cast<float>(Bits() >> (64 - kFloatBits)) / (1 << kFloatBits);
}

int RandomStream::Range(int min, int end) {
  if (end <= min) return min;
  const auto count = static_cast<std::uint64_t>(std::int64_t{end} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Bits() % count));
}

Vec3 RandomStream::InsideSphere() {
  for (;;) {
    // Points outside the sphere are drawn again, so the number of draws varies.
    const Vec3 point{Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f)};
    if (glm::dot(point, point) <= 1) return point;
  }
}

}  // namespace engine
