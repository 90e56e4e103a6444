/*
 * Plays the rider's real animations by setting triggers and letting time pass, then checks the
 * state's name and the height of the Lift object. StepSystems runs the animations alone, so
 * nothing else moves him.
 */
#include "engine/animation/animations.h"
#include "engine/animation/animator.h"
#include "engine/runtime/engine_types.h"
#include "support/scene_test.h"

namespace engine {
namespace {

/// The hero's jump is content: these hold his state machine to what the run relies on.
class RiderAnimation : public SceneTest {
 protected:
  RiderAnimation() {
    RegisterEngineTypes();
    Load("Rider: DravikRider");
    animator = At("Rider").Get<Animator>();
  }

  void Trigger(std::string_view name, float thenPass) {
    animator->SetTrigger(name);
    Pass(thenPass);
  }
  static float Height() { return At("Rider/Lift").Position().y; }

  Ref<Animator> animator;

 private:
  void StepSystems() override { Animations::Step(); }
};

TEST_F(RiderAnimation, NothingHeDoesInTheAirChangesHisJump) {
  Trigger("Revive", 0.5f);
  Trigger("Jump", 0.1f);
  // These bring the jump to 0.1 + 3 * 0.08 = 0.34 seconds, where he must still be at the height of
  // an undisturbed jump, and land on time.
  for (const char* trigger : {"HIT", "ThrowBig", "CageBlastJump"}) Trigger(trigger, 0.08f);
  EXPECT_EQ(animator->StateName(), "Jump");
  EXPECT_NEAR(Height(), 0.5f, 0.01f);
  Pass(0.44f);
  EXPECT_EQ(Height(), 0);
}

TEST_F(RiderAnimation, TheSecondJumpGoesHigherAndAThirdWaitsForTheGround) {
  Trigger("Revive", 0.5f);
  Trigger("Jump", 0.3f);
  Trigger("Jump", 0.32f);
  EXPECT_NEAR(Height(), 0.85f, 0.01f);
  // The third trigger is kept, not dropped: he is still coming down 0.4 seconds later, and jumps
  // again once he has landed.
  Trigger("Jump", 0.4f);
  EXPECT_EQ(animator->StateName(), "JumpDown");
  EXPECT_LT(Height(), 0.25f);
  Pass(0.2f);
  EXPECT_EQ(animator->StateName(), "Jump");
}

TEST_F(RiderAnimation, EveryWayOnFromACrashPutsHimBackOnHisHover) {
  const std::pair<const char*, const char*> ways[] = {
      {"Revive", "Ride"}, {"ShowCase", "Home"}, {"FACE_BOSS", "FaceBoss"}};
  // Each round starts from the state in which the last one ended, so the jump and the crash are
  // tried from there too. The parameter is cleared so that it cannot steer the next round.
  for (const auto& [parameter, state] : ways) {
    Trigger("Jump", 0.2f);
    Trigger("Dead", 2);
    EXPECT_EQ(animator->StateName(), "Dead");
    EXPECT_EQ(Height(), 0);
    animator->SetBool(parameter, true);
    Pass(1.5f);
    animator->SetBool(parameter, false);
    EXPECT_EQ(animator->StateName(), state);
    EXPECT_TRUE(Same(At("Rider/Lift/Body/Hover").LocalPosition(), kZero));
  }
}

}  // namespace
}  // namespace engine
