/*
 * Drives whole frames and compares the exact order in which callbacks, routines, posted work and
 * drawing happen. The witness, the overlay and the lambdas all append to one shared list. Run
 * hands that list over and leaves it empty, so each expectation sees only what was added since the
 * last Run. Two tests begin with a Run whose result they drop, which gets the start step out of
 * the way.
 */
#include "engine/runtime/runtime.h"

#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "engine/runtime/overlay.h"
#include "support/scene_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

std::vector<std::string> heard;

class Witness final : public Component {
 public:
  static void Describe(Type<Witness>& type) { type.Method("Ring", &Witness::Ring); }

  void Ring() { heard.push_back("call"); }
  Routine Await(Wait wait, std::string name) {
    co_await wait;
    heard.push_back(name);
  }

 private:
  void OnStarted() override { heard.push_back("start"); }
  void OnPhysicsStep() override { heard.push_back("physics"); }
  void OnFrame() override { heard.push_back(Input::WasPressed(Key::Space) ? "frame with key" : "frame"); }
  void OnLateFrame() override { heard.push_back("late"); }
  void OnFocusChanged(bool hasFocus) override { heard.push_back(hasFocus ? "focus on" : "focus off"); }
};

/// Closes itself in its second frame, with an answer for the game.
class Advert final : public Overlay {
  void OnOverlayFrame(float) override {
    heard.push_back(Input::WasPressed(Key::Space) ? "advert with key" : "advert");
    if (++frames < 2) return;
    // Posted work waits for the beginning of the next frame, where it runs ahead of the focus
    // report, so the game has its answer before it resumes.
    Runtime::Post([] { heard.push_back("reward"); });
    Close();
  }

  int frames = 0;
};

class RuntimeTest : public SceneTest {
 protected:
  // The witness already exists here, since members are initialised before this body, but it starts
  // only in the first frame.
  RuntimeTest() {
    Runtime::Prepare();
    heard.clear();
  }
  ~RuntimeTest() override { Runtime::Reset(); }

  static std::vector<std::string> Run(int frames) {
    for (int i = 0; i < frames; ++i) Runtime::Frame(kFrameSeconds, [] { heard.push_back("draw"); });
    return std::exchange(heard, {});
  }

  Witness& witness = Scene::Top().AddChild("Witness").Add<Witness>();
};

TEST_F(RuntimeTest, AFrameTakesItsStepsInOrder) {
  // The routines are started in another order than they finish in: what each one waits for decides
  // its place in the frame.
  witness.Start(witness.Await(EndOfFrame(), "end of frame"));
  witness.Start(witness.Await(NextFrame(), "routine"));
  witness.Start(witness.Await(PhysicsStep(), "physics routine"));
  witness.Schedule("Ring", 0);
  Input::Feed(KeyEvent{Key::Space});
  Runtime::Post([] { heard.push_back("answer"); });
  EXPECT_THAT(Run(1), ElementsAre("answer", "start", "physics", "physics routine", "frame with key", "call", "routine",
                                  "late", "draw", "end of frame"));
}

TEST_F(RuntimeTest, NothingMovesWithoutFocusAndOnlyChangesAreReported) {
  Run(1);
  witness.Start(witness.Await(RealSeconds(0.1f), "routine"));
  const double before = Time::RealNow();
  Runtime::SetWindowFocus(false);
  // Fifty frames leave one entry: not even drawing happens, and real time stands still, so the
  // routine waiting on it gets no nearer its end.
  EXPECT_THAT(Run(50), ElementsAre("focus off"));
  EXPECT_EQ(Time::RealNow(), before);

  Runtime::SetWindowFocus(true);
  EXPECT_THAT(Run(1), ElementsAre("focus on", "physics", "frame", "late", "draw"));
  // Losing and regaining focus between two frames is no change by the next one, so nothing is
  // reported.
  Runtime::SetWindowFocus(false);
  Runtime::SetWindowFocus(true);
  EXPECT_THAT(Run(1), ElementsAre("physics", "frame", "late", "draw"));
}

TEST_F(RuntimeTest, AnOverlaySuspendsTheGameAndAnswersBeforeTheFocusReturns) {
  Run(1);
  Scene::Top().AddChild("Advert").Add<Advert>();
  EXPECT_THAT(Run(1), ElementsAre("focus off", "advert", "draw"));

  Runtime::SetWindowFocus(false);
  // The advert's frames stop too, so its second one is still to come.
  EXPECT_THAT(Run(5), ElementsAre());
  Runtime::SetWindowFocus(true);
  Input::Feed(KeyEvent{Key::Space});
  // The key belongs to the advert's frame alone; the game's first frame afterwards no longer sees
  // it.
  EXPECT_THAT(Run(2), ElementsAre("advert with key", "draw", "reward", "focus on", "physics", "frame", "late", "draw"));
  EXPECT_FALSE(Scene::Top().Find("Advert"));
}

}  // namespace
}  // namespace engine
