/*
 * Runs small core components in loaded scenes and checks what they leave behind as time passes:
 * which objects survive, and when an animator is on.
 */
#include "app/component_types.h"
#include "core/helpers/persistent.h"
#include "engine/animation/animator.h"
#include "support/scene_test.h"

namespace dravik {
namespace {

class CoreHelpers : public SceneTest {
 protected:
  CoreHelpers() {
    Types::Register<Animator>();
    RegisterCoreTypes();
  }
};

TEST_F(CoreHelpers, ASecondPersistentRemovesItself) {
  Load("First: {components: {Persistent: }}");
  Persistent::deathCountForRateUs = 3;
  Load("Second: {components: {Persistent: }}");
  Frames(1);
  EXPECT_EQ(Scene::FindAll<Persistent>().size(), 1);
  EXPECT_EQ(Persistent::instance->Object().Name(), "First");
  // The count is static and would leak into later tests, so it is read and set back to zero in one
  // step.
  EXPECT_EQ(std::exchange(Persistent::deathCountForRateUs, 0), 3);
}

TEST_F(CoreHelpers, TimedObjectsGoAtTheirFirstDueTime) {
  Load(
      "{Puff: {components: {DestroyAfter: {delay: 2}, ActiveOff: }}, Cloud: {components: {DestroyClouds: , ActiveHelp: "
      "}}}");
  Pass(1);
  // Switching Puff off and on halfway must not restart its delay: it is still gone two seconds
  // after loading.
  At("Puff").SetActive(false);
  At("Puff").SetActive(true);
  Pass(1);
  EXPECT_FALSE(Scene::Find("Puff"));
  EXPECT_TRUE(Scene::Find("Cloud"));
  Pass(8);
  EXPECT_FALSE(Scene::Find("Cloud"));
}

TEST_F(CoreHelpers, AnAnimationIsSwitchedOnForOneRoundAtATime) {
  Load(R"(Mill: {components: {Animator: {animation: {position.y: {0: 0, 2: 1}}, enabled: false},
              EnableAnimationAfter: {whichAnimator: ., when: 1, willRepeat: true, waitBeforeRepeating: 3}}})");
  std::string seconds;
  Pass(0.5f);
  // Samples fall on the half seconds, away from the moments of switching. The two-second animation
  // is on from 1 to 3; after a wait of 3 and another delay of 1 it is on again from 7.
  for (int i = 0; i < 9; ++i, Pass(1)) seconds += At("Mill").Get<Animator>()->IsEnabled() ? '#' : '.';
  EXPECT_EQ(seconds, ".##....##");
}

}  // namespace
}  // namespace dravik
