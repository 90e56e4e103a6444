/*
 * Checks the order and timing of component callbacks, routines, scheduled calls, events, object
 * references and scene loads. Probes write what happens to them, with their object's name, into
 * one shared trace, which TakeTrace returns and empties. The fixture loads A, which refers to B,
 * and an inactive Pool holding C, then clears the trace so that a test sees only what it causes
 * itself.
 */
#include "support/scene_test.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::vector<std::string> trace;
Event<> ping;

std::vector<std::string> TakeTrace() { return std::exchange(trace, {}); }

class Probe : public Component {
 public:
  static void Describe(Type<Probe>& type) {
    type.Field("friend", &Probe::other).Method("Ring", &Probe::Ring).Method("Poke", &Probe::Poke);
  }

  void Note(const std::string& what) { trace.push_back(Object().Name() + " " + what); }
  void Ring() { Note("rings"); }
  void Poke() { other->SetActive(false); }

  Routine Count(int times) {
    for (int i = 0; i < times; ++i) {
      Note(std::to_string(i));
      co_await Seconds(1);
    }
  }
  // Notes "0", waits a second inside the nested routine, then calls midway from within the running
  // routine. Whatever midway stops or destroys, the code runs on to the next co_await, so "goes
  // on" appears and "ends" does not.
  Routine Run(std::function<void()> midway) {
    co_await Count(1);
    midway();
    Note("goes on");
    co_await NextFrame();
    Note("ends");
  }

  Ref<SceneObject> other;
  std::function<void()> onPing = [] {};

 private:
  void OnCreated() override { Note("created"); }
  void OnEnabled() override {
    Note("enabled");
    ListenWhileEnabled(ping, [this] {
      Note("pinged");
      onPing();
    });
  }
  void OnStarted() override { Note("started"); }
  void OnDisabled() override { Note("disabled"); }
  void OnDestroyed() override { Note("destroyed"); }
};

class Leader final : public Probe {
 public:
  // Puts this type's callbacks ahead of plain probes, even for an object that comes later in the
  // scene.
  static void Describe(Type<Leader>& type) { type.Base<Probe>().GoesFirst(0); }
};

class Lifetime : public SceneTest {
 protected:
  Lifetime() {
    Types::Register<Probe, Leader>();
    Load(R"(
      A: {components: {Probe: {friend: B}}}
      B: {components: {Probe: }}
      Pool: {active: false, scale: 2, children: {C: {position: [1, 0, 0], components: {Probe: }}}})");
    trace.clear();
  }

  static Probe& Of(std::string_view path) { return *At(path).Get<Probe>(); }
};

TEST_F(Lifetime, ALoadCreatesAllThenEnablesAllThenStartsAll) {
  Scene::Clear();
  trace.clear();
  Load("{A: {components: {Probe: }}, Off: {components: {Probe: {enabled: false}}}, B: {components: {Leader: }}}");
  // B leads because of its type. The disabled probe is created but neither enabled nor started.
  EXPECT_THAT(TakeTrace(),
              ElementsAre("B created", "A created", "Off created", "B enabled", "A enabled", "B started", "A started"));
}

TEST_F(Lifetime, ReparentingEnablesAndDisablesInsideTheCallAndKeepsTheWorldPose) {
  SceneObject& pooled = At("Pool/C");
  pooled.SetParent(nullptr);
  // C is created only now, when it first becomes active; going back and forth later does not
  // create it again.
  EXPECT_THAT(TakeTrace(), ElementsAre("C created", "C enabled"));
  // Local x of 1 under a parent scaled by 2 is 2 in the world. Without the parent, C must carry
  // that scale itself, and it returns to 1 on the way back.
  EXPECT_TRUE(Same(pooled.Position(), {2, 0, 0}));
  EXPECT_TRUE(Same(pooled.LocalScale(), {2, 2, 2}));
  pooled.SetParent(At("Pool"));
  EXPECT_THAT(TakeTrace(), ElementsAre("C disabled"));
  EXPECT_TRUE(Same(pooled.LocalScale(), kOne));
  EXPECT_FALSE(Scene::Find("C"));
}

TEST_F(Lifetime, ARoutineStopsWithItsObjectButNotWithItsComponent) {
  // The first count notes 0 at once and 1 a second later despite the disabled component.
  // Deactivating the object ends it for good, and a routine started on an inactive object does not
  // even note its 0.
  Of("A").Start(Of("A").Count(3));
  Of("A").SetEnabled(false);
  Pass(1);
  At("A").SetActive(false);
  Of("A").Start(Of("A").Count(3));
  At("A").SetActive(true);
  Pass(5);
  EXPECT_THAT(TakeTrace(), ElementsAre("A 0", "A disabled", "A 1"));
}

TEST_F(Lifetime, ARoutineMayStopItselfOrDestroyItsObject) {
  RoutineHandle handle;
  Of("A").Restart(handle, Of("A").Run([&] { Component::Stop(handle); }));
  Of("B").Start(Of("B").Run([] { At("B").Destroy(); }));
  Pass(2);
  // B still goes on after asking for its own destruction, which takes effect only later.
  EXPECT_THAT(TakeTrace(), ElementsAre("A 0", "B 0", "A goes on", "B goes on", "B disabled", "B destroyed"));
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Lifetime, AScheduledCallFiresOnAnInactiveObjectAndWaitsForGameTime) {
  Of("A").Schedule("Ring", 1);
  Of("B").ScheduleRepeating("Ring", 0.4f, 0.4f);
  At("A").SetActive(false);
  trace.clear();
  Time::SetScale(0);
  Pass(3);
  // Three seconds with the time scale at zero bring neither call any nearer.
  EXPECT_THAT(TakeTrace(), IsEmpty());
  Time::SetScale(1);
  // B rings at 0.4 and 0.8 seconds and is cancelled before 1.2; A rings at 1 although it is
  // inactive.
  Pass(1);
  Of("B").CancelScheduled("Ring");
  Pass(1);
  EXPECT_THAT(TakeTrace(), ElementsAre("B rings", "B rings", "A rings"));
}

TEST_F(Lifetime, AStaleHandleEndsOneCallbackWithAnError) {
  At("B").Destroy();
  Frames(1);
  // Added once B is gone, so that a reference which remembered only a place could reach the wrong
  // object. The trace shows this one started and never disabled.
  Scene::Top().AddChild("TakesTheFreedSlot").Add<Probe>();
  Of("A").Schedule("Poke", 0);
  // The failing call comes after the one second wait and ends only this routine: "goes on" is
  // missing, yet the ring at 1.5 seconds still comes.
  Of("A").Start(Of("A").Run([] { Of("A").Poke(); }));
  Of("A").Schedule("Ring", 1.5f);
  trace.clear();
  Pass(2);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("/A@Probe: used an empty"), HasSubstr("/A@Probe: used an empty")));
  EXPECT_THAT(TakeTrace(), ElementsAre("TakesTheFreedSlot started", "A rings"));
}

TEST_F(Lifetime, SubscribersMayComeAndGoDuringARaise) {
  // B is switched off before its turn and must not be pinged any more, while C, which subscribes
  // during the raise, waits for the next one.
  Of("A").onPing = [] {
    At("B").SetActive(false);
    At("Pool").SetActive(true);
  };
  ping.Raise();
  EXPECT_THAT(TakeTrace(), ElementsAre("A pinged", "B disabled", "C created", "C enabled"));
  ping.Raise();
  EXPECT_THAT(TakeTrace(), ElementsAre("A pinged", "C pinged"));
}

TEST_F(Lifetime, ReferencesIntoACopiedTreePointIntoTheCopy) {
  Load("{Out: , T: {components: {Probe: {friend: In}}, children: {In: {components: {Probe: {friend: Out}}}}}}");
  At("T").Copy();
  // A reference to an object within the copied tree moves to its copy; one that leads outside
  // keeps its target.
  EXPECT_EQ(Of("T(Clone)").other, At("T(Clone)/In"));
  EXPECT_EQ(Of("T(Clone)/In").other, At("Out"));
}

TEST_F(Lifetime, OnlyMarkedObjectsSurviveALoad) {
  At("B").SurviveSceneLoads();
  Load("New:");
  // C was never active, so its probe leaves nothing in the trace.
  EXPECT_THAT(TakeTrace(), ElementsAre("A disabled", "A destroyed"));
  EXPECT_TRUE(Scene::Find("/B") && Scene::Find("/New"));
}

}  // namespace
}  // namespace engine
