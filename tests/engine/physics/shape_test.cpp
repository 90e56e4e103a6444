/*
 * Checks the overlap test between a unit cube and boxes, spheres and capsules placed just inside
 * or just outside its outline, asking from both sides.
 */
#include "engine/physics/shape.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Shape, OverlapsFollowTheTrueOutline) {
  const Shape cube{.core = Vec3(0.5f)};
  const Quat diagonal = AngleAxis(45, kUp);
  // The core holds half extents and the radius rounds them off. Turned by 45 degrees, a cube's
  // corner reaches 0.707, so from 1.15 it gets to 0.443, inside 0.5. Face to corner, the centres
  // are 1.273 apart and 0.5 + 0.707 leaves a gap of 0.066, though boxes drawn around both would
  // overlap.
  const struct {
    const char* name;
    Shape other;
    bool overlaps;
  } cases[] = {
      {"cube in the same place", cube, true},
      {"cube just inside", {.center = {0.99f, 0, 0}, .core = Vec3(0.5f)}, true},
      {"cube just outside", {.center = {1.01f, 0, 0}, .core = Vec3(0.5f)}, false},
      {"turned cube, corner first", {.center = {1.15f, 0, 0}, .rotation = diagonal, .core = Vec3(0.5f)}, true},
      {"turned cube, face to corner", {.center = {0.9f, 0, 0.9f}, .rotation = diagonal, .core = Vec3(0.5f)}, false},
      {"tiny cube inside", {.center = {0.1f, 0, 0}, .core = Vec3(0.0002f)}, true},
      {"sphere at a face", {.center = {0.9f, 0, 0}, .radius = 0.5f}, true},
      {"sphere off a corner", {.center = {0.9f, 0.9f, 0}, .radius = 0.5f}, false},
      {"capsule's tip", {.center = {0, 1.65f, 0}, .core = {0, 1, 0}, .radius = 0.2f}, true},
      {"capsule above", {.center = {0, 1.75f, 0}, .core = {0, 1, 0}, .radius = 0.2f}, false},
  };
  for (const auto& [name, other, overlaps] : cases) {
    EXPECT_EQ(cube.Overlaps(other), overlaps) << name;
    EXPECT_EQ(other.Overlaps(cube), overlaps) << name;
  }
}

}  // namespace
}  // namespace engine
