/*
 * Pins down the engine's rotation conventions, with Euler angles in degrees.
 */
#include "engine/base/math.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Math, AnglesFollowTheLeftHandedConvention) {
  EXPECT_TRUE(Same(FromEuler({90, 0, 0}) * kForward, -kUp));
  EXPECT_TRUE(Same(FromEuler({0, 90, 0}) * kForward, kRight));
  // Down by 45 and right by 90, from a direction that is not of unit length.
  EXPECT_TRUE(Same(LookRotation({1, -1, 0}), FromEuler({45, 90, 0})));
}

TEST(Math, EulerAnglesReadBackWithinOneTurn) {
  EXPECT_LT(glm::distance(ToEuler(FromEuler({-20, 200, -35})), Vec3(340, 200, 325)), 1e-3f);
  // From a pitch of 90 on, different angles can give one rotation, so rotations are compared.
  for (const Vec3 angles : {Vec3(90, 30, 10), Vec3(-90, 30, 10), Vec3(120, 5, 0)}) {
    EXPECT_TRUE(Same(FromEuler(ToEuler(FromEuler(angles))), FromEuler(angles)));
  }
}

}  // namespace
}  // namespace engine
