/*
 * Plays clips, state machines and timelines on a small scene in steps of a tenth of a second, then
 * reads back the pose, the fields and the method calls they caused. The content is YAML text,
 * loaded into a player through its described field, so loading, checking and playing are tested
 * together. Arm's height is compared with its rest pose, because clips move it relative to that.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/animation/animations.h"
#include "engine/animation/animator.h"
#include "engine/animation/timeline_player.h"
#include "engine/scene/scene.h"
#include "engine/scene/type.h"
#include "engine/time/time.h"

namespace engine {
namespace {

struct Puppet final : Component {
  static void Describe(Type<Puppet>& type) {
    type.Field("tint", &Puppet::tint).Method("Clap", &Puppet::Clap).Method("Leave", &Puppet::Leave);
  }
  void Clap() { ++claps; }
  void Leave() { Object().SetActive(false); }

  Color tint{0.2f, 0.4f, 0.6f, 1};
  int claps = 0;
};

class AnimationTest : public testing::Test {
 protected:
  void SetUp() override {
    Time::Reset();
    // The rest pose is neither zero nor one, so an offset or a factor gives another result than an
    // absolute value would.
    arm.SetLocalPosition({1, 2, 3});
    arm.SetLocalScale(Vec3(2));
  }
  void TearDown() override { Scene::Clear(); }

  // Root is off while the player is added and filled, so the player first becomes active with its
  // content in place. If parsing or checking throws, root stays off and the new player stays on
  // it.
  template <class Player>
  Player& Add(const char* fieldName, const std::string& yaml) {
    root.SetActive(false);
    auto& player = root.Add<Player>();
    const FieldInfo& field = *player.Class().FindField(fieldName);
    field.type->load(field.Address(player), Node::Parse(yaml, "moves.yaml"));
    player.CheckContent();
    root.SetActive(true);
    return player;
  }
  Animator& Animate(const std::string& yaml) { return Add<Animator>("animation", yaml); }

  static void Run(float seconds) {
    // Rounding keeps float error from adding a frame, as a product a hair above 6 would.
    for (int frame = 0; frame < std::lround(seconds * 10); ++frame) {
      Time::Advance(0.1f);
      Animations::Step();
    }
  }
  float Lift() const { return arm.LocalPosition().y - 2; }

  // The initialisers run in this order, and arm and puppet need root. All three refer into the
  // scene and are dead once TearDown has cleared it.
  SceneObject& root = Scene::Top().AddChild("Root");
  SceneObject& arm = root.AddChild("Body").AddChild("Arm");
  Puppet& puppet = root.Add<Puppet>();
};

// Without an ease a curve is smooth: a quarter of the way from 0 to 4 gives 4 * (3 * 0.25² - 2 *
// 0.25³) = 0.625. A middle key is passed at a slope, hence 0.375 in the second case. An ease
// written at a key shapes the stretch leading to it: 4 * (1 - 0.5²) = 3. The sine's phase counts
// in turns: 1 + 2 * sin(270°) = -1.
TEST_F(AnimationTest, CurvesGiveTheirValues) {
  const struct {
    const char* curve;
    float time, value;
  } kCases[] = {
      {"{0: 0, 1: 4}", 0.25f, 0.625f},
      {"{0: 0, 1: 1, 2: 2}", 0.5f, 0.375f},
      {"{0: 0, 0.1: 1, 2: 1}", 0.5f, 1},
      {"{0: 0, 1 OutQuad: 4, ease: Linear}", 0.5f, 3},
      {"{1: 2, 2: 4, ease: Linear}", 1.25f, 2.5f},
      {"{1: 2, 2: 4}", 0, 2},
      {"{0: false, 1: true}", 0.9f, 0},
      {"{sine: 2, period: 4, phase: 0.5, around: 1}", 1, -1},
      {"{bounce: 3, period: 2}", 3, 3},
      {"{spin: 90}", 5, 450},
  };
  for (const auto& [curve, time, value] : kCases) {
    EXPECT_NEAR(Curve(Node::Parse(curve)).Sample(time, time).x, value, 1e-4) << curve;
  }
}

TEST_F(AnimationTest, LoneClipLoopsRelativeToRestAndLeavesOtherAxesToCode) {
  Animate("{Arm.position.y: {0: 0, 1: 1, ease: Linear}, Arm.scale: 1.5, tint.a: 0.5, events: {0: Clap}}");
  puppet.tint.r = 1;
  // The clip is 1 long, so 2.3 lands at 0.3 of the third round, and the event at 0 has fired at 0,
  // 1 and 2. Position is added to rest, while scale multiplies it: 2 * 1.5 = 3.
  Run(2.3f);
  EXPECT_NEAR(Lift(), 0.3f, 1e-4);
  EXPECT_EQ(arm.LocalScale(), Vec3(3));
  EXPECT_EQ(puppet.tint, (Color{1, 0.4f, 0.6f, 0.5f}));
  EXPECT_EQ(puppet.claps, 3);
}

constexpr const char* kHop = R"(
bools: [UP]
triggers: [HIT]
states:
  New State: {}
  Rise: {Arm.position.y: {0: 0, 1: 1, ease: Linear}, events: {1: Clap}}
  Top: {Arm.position.y: 1}
  Hit: {length: 1, Arm.active: false}
transitions:
  - New State -> Rise if UP
  - Rise -> Top at end
  - Top -> Hit if HIT and UP
  - Top -> New State if not UP fade 1
  - Hit -> Top at 0.5
)";

TEST_F(AnimationTest, TriggerWaitsForItsTransitionAndExitTimesHold) {
  Animator& animator = Animate(kHop);
  animator.SetBool("UP", true);
  animator.SetTrigger("HIT");
  // The first frame just takes the transition, so ten frames leave Rise at 0.9. HIT stays set
  // meanwhile, until the transition out of Top uses it up.
  Run(1);
  EXPECT_TRUE(animator.IsInState("Base Layer.Rise"));
  Run(0.2f);
  EXPECT_EQ(puppet.claps, 1);
  EXPECT_FALSE(arm.IsActive());
  Run(0.5f);
  EXPECT_TRUE(arm.IsActive());
  Run(1);
  EXPECT_EQ(animator.StateName(), "Top");
}

TEST_F(AnimationTest, CrossFadesBackToRest) {
  Animate(kHop).Play("Top");
  // UP is false, so Top starts fading to New State: one frame takes the transition and five fade,
  // which leaves half the lift.
  Run(0.6f);
  EXPECT_NEAR(Lift(), 0.5f, 1e-4);
  Run(0.6f);
  EXPECT_EQ(Lift(), 0);
}

TEST_F(AnimationTest, SwitchingOffFreezesAndDeactivationResets) {
  Animator& animator = Animate(kHop);
  animator.SetBool("UP", true);
  Run(0.4f);
  animator.SetEnabled(false);
  Run(1);
  animator.SetEnabled(true);
  Run(0.1f);
  // Three frames in Rise before the switch-off and one after it make 0.4; the ten in between do
  // not count.
  EXPECT_NEAR(Lift(), 0.4f, 1e-4);
  root.SetActive(false);
  EXPECT_EQ(Lift(), 0);
  root.SetActive(true);
  Run(0.5f);
  // Deactivation has cleared UP too, or the state would be Rise by now.
  EXPECT_TRUE(animator.IsInState("New State"));
}

TEST_F(AnimationTest, AnyStateRestartsOnlyOnATriggerWhichEveryLayerSees) {
  Animator& animator = Animate(R"(
bools: [ON]
triggers: [GO]
states: {Off: {}, On: {Arm.position.y: {0: 0, 1: 1, ease: Linear}}}
transitions: [any -> On if ON, any -> On if GO]
layers:
  Extra: {states: {Rest: {}, High: {Arm.position.y: 10}}, transitions: [Rest -> High if GO]}
)");
  animator.SetBool("ON", true);
  Run(0.6f);
  EXPECT_NEAR(Lift(), 0.5f, 1e-4);
  animator.SetTrigger("GO");
  Run(0.3f);
  // GO restarts On at 0, so three frames bring it to 0.2, and Extra adds its 10 on the same
  // trigger. ON stays true all along without restarting On, or the first lift would not have
  // reached 0.5.
  EXPECT_NEAR(Lift(), 10.2f, 1e-4);
}

TEST_F(AnimationTest, BlendsTheNearestClips) {
  Animator& animator = Animate(
      "{floats: [Lean], states: {Fly: {blend: Lean, clips: {-1: {Arm.position.y: 8}, 0: {}, 2: {Arm.position.y: "
      "4}}}}}");
  // -0.25 is a quarter of the way from the empty clip to the one at -1, so 8 * 0.25 = 2. Values
  // beyond the outer clips get the outer clip unchanged.
  for (const auto& [lean, lift] : {std::pair{-3.f, 8.f}, {-0.25f, 2}, {0, 0}, {0.5f, 1}, {9, 4}}) {
    animator.SetFloat("Lean", lean);
    Run(0.1f);
    EXPECT_NEAR(Lift(), lift, 1e-4) << lean;
  }
}

TEST_F(AnimationTest, OnlyRealTimeGoesOnInAPause) {
  Animator& animator = Animate("{Arm.position.y: {spin: 1}}");
  Time::SetScale(0);
  Run(1);
  EXPECT_EQ(Lift(), 0);
  const bool realTime = true;
  animator.Class().FindField("realTime")->Set(animator, &realTime);
  Run(1);
  // The lift is 1 and not 2, as the second spent in the pause is not made up.
  EXPECT_NEAR(Lift(), 1, 1e-4);
}

TEST_F(AnimationTest, AnEventMayPutItsOwnObjectAway) {
  // Leave runs inside Animations::Step, so the step has to cope with its animator going inactive
  // and must not write the pose again after rest is restored.
  Animate("{Arm.position.y: 1, events: {0.2: Leave}}");
  Run(1);
  EXPECT_FALSE(root.IsActive());
  EXPECT_EQ(Lift(), 0);
}

TEST_F(AnimationTest, TimelinePlaysItsClipsInTurnAndReportsItsEnd) {
  auto& player = Add<TimelinePlayer>("timeline", R"(
events: {0: Clap, 2: Clap}
clips:
  - {at: 0.5, on: Arm, clip: {position.y: 5}}
  - {at: 1, on: Arm, clip: {position.y: {0: 0, 2: 2, ease: Linear}}}
)");
  int stops = 0;
  const Subscription listening = player.stopped.Subscribe([&] { ++stops; });
  player.Play();
  Run(0.4f);
  EXPECT_EQ(Lift(), 0);
  Run(0.3f);
  EXPECT_EQ(Lift(), 5);
  Run(2.2f);
  // At 2.9 the clip that began at 1 is 1.9 in and has replaced the constant 5. The timeline ends
  // at 1 + 2 = 3.
  EXPECT_NEAR(Lift(), 1.9f, 1e-4);
  EXPECT_EQ(stops, 0);
  Run(1);
  EXPECT_EQ(stops, 1);
  EXPECT_EQ(puppet.claps, 2);
}

TEST_F(AnimationTest, MistakesNameTheirLine) {
  const std::pair<const char*, const char*> kCases[] = {
      {"Amr.scale: 1", "unknown object \"Amr\""},
      {"tnit: 1", "did you mean \"tint\""},
      {"Arm.position: [1, 2]", "takes 3"},
      {"Arm.position.a: 1", "no such axis"},
      {"Arm.scale: {1: 0, 0.5: 1}", "in order"},
      {"Arm.scale: {sin: 1}", "neither a time"},
      {"events: {1: Clip}", "unknown method"},
      {"active: false", "cannot switch"},
      {"{states: {A: {}}, transitions: [A -> B at end]}", "unknown state \"B\""},
      {"{states: {A: {}}, transitions: [A -> A if GO]}", "unknown parameter \"GO\""},
      {"{states: {A: {}}, transitions: [A -> A]}", "expected"},
  };
  for (const auto& [yaml, problem] : kCases) {
    const std::string text = std::string("# Moves\n") + yaml;
    EXPECT_THAT([&] { Animate(text); }, testing::ThrowsMessage<ContentError>(testing::AllOf(
                                            testing::StartsWith("moves.yaml:2"), testing::HasSubstr(problem))));
  }
}

}  // namespace
}  // namespace engine
