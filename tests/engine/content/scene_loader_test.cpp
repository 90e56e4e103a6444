/*
 * Loads scenes from YAML text and looks at the objects, fields and references that result. Tram
 * and Stop are described types that give the loader a string, an enum, a list of structs, an
 * object reference and bound method calls to fill. The tests go from prefabs and templates through
 * the wording of errors to a load that runs over many frames and waits for permission to replace
 * the scene.
 */
#include <gmock/gmock.h>

#include "engine/content/content.h"
#include "support/scene_test.h"

namespace engine {
namespace {

enum class Mood { Calm, Wild = 3 };

struct Stop {
  static void Describe(Type<Stop>& type) { type.Field("at", &Stop::at).Required().Field("wait", &Stop::wait); }

  Ref<SceneObject> at;
  float wait = 1;
};

// Rename is there for bindings to call, and CheckContent refuses one label, so that an error
// raised by a component can be told from one raised by the loader.
struct Tram final : Component {
  static void Describe(Type<Tram>& type) {
    type.Field("label", &Tram::label).Field("mood", &Tram::mood).Field("stops", &Tram::stops);
    type.Field("onBell", &Tram::onBell).Method("Rename", &Tram::Rename);
  }

  void Rename(std::string_view text) { label = text; }
  void CheckContent() const override {
    if (label == "13") throw BadContent("unlucky");
  }

  std::string label;
  Mood mood = Mood::Calm;
  std::vector<engine::Stop> stops;
  Bindings onBell;
};

class Loading : public SceneTest {
 protected:
  Loading() { Types::Register<Tram>(); }
};

TEST_F(Loading, PrefabsTakeArgumentsAndOverrides) {
  SceneLoader::LoadNow(Node::Parse(R"yaml(
    prefabs:
      TestLine:
        params: {number: 1, also: }
        children:
          Yard: {children: {Halt: }}
          Car: {components: {Tram: {label: Line $number, stops: [{at: Halt}], onBell: [Tram.Rename(rung), $also]}}}
    objects:
      North: TestLine
      South:
        prefab: TestLine
        with: {number: 7, also: North@SceneObject.SetActive(false)}
        children:
          Car: {components: {Tram: {mood: Wild}}}
          Yard/Halt: {position: [0, 0, 1], repeat: {count: 1}}
          Post: {repeat: {count: 3, move: [0, 0, 2]}})yaml"));
  // South's override sets the mood and keeps the prefab's label, with $number replaced by 7. Halt
  // is found within South, although North has one of the same name.
  Tram& tram = *At("South/Car").Get<Tram>();
  EXPECT_EQ(tram.label, "Line 7");
  EXPECT_EQ(tram.mood, Mood::Wild);
  EXPECT_EQ(tram.stops.at(0).at->Path(), "/South/Yard/Halt");
  EXPECT_EQ(tram.stops.at(0).at->Position().z, 1);
  // Yard and Car come first, then the three Posts as children 2 to 4. The third has moved twice by
  // 2, so its z is 4.
  EXPECT_EQ(At("South").Child(4)->Position().z, 4);

  // The copy's first binding calls the copy's own Tram and leaves the original's label alone. The
  // second, passed in as $also, still reaches North outside the copied object.
  Tram& copy = *tram.Object().Copy().Get<Tram>();
  copy.onBell.Call();
  EXPECT_EQ(copy.label, "rung");
  EXPECT_EQ(tram.label, "Line 7");
  EXPECT_FALSE(At("North").IsActive());
}

TEST_F(Loading, ATemplateStaysOutsideTheSceneUntilItIsCopied) {
  SceneLoader::LoadNow(Node::Parse(R"(
    prefabs: {TestHalt: {components: {Tram: {stops: [{at: Car}]}}}}
    objects: {Car: {components: {Tram: {stops: [{at: <TestHalt>}, {at: <TestHalt>}]}}}})"));
  const auto& stops = At("Car").Get<Tram>()->stops;
  // Both references to <TestHalt> give the same template object, and not one object each.
  EXPECT_EQ(stops[0].at, stops[1].at);
  EXPECT_FALSE(Scene::Find("TestHalt"));
  stops[0].at->Copy();
  // The copy does enter the scene, under a name of its own, and its reference leads to the Car
  // there.
  EXPECT_EQ(Scene::Find("TestHalt(Clone)")->Get<Tram>()->stops[0].at, At("Car"));
}

TEST_F(Loading, MistakesNameTheirLineAndTheNearestKnownName) {
  const std::pair<const char*, const char*> cases[] = {
      {"B: {components: {Trem: }}", "unknown class \"Trem\"; did you mean \"Tram\"?"},
      {"B: {components: {Tram: {lable: x}}}", "unknown Tram field \"lable\"; did you mean \"label\"?"},
      {"B: {components: {Tram: {mood: Wilde}}}", "unknown choice \"Wilde\"; did you mean \"Wild\"?"},
      {"B: {components: {Tram: {stops: [{at: Hall}]}}}", "unknown object \"Hall\"; did you mean \"Halt\"?"},
      {"B: {components: {Tram: {stops: [{at: Twin}]}}}", "\"Twin\" could mean /Halt/Twin or /Halt/Twin"},
      {"B: {components: {Tram: {stops: [{wait: 2}]}}}", "Stop needs \"at\""},
      {"B: {components: {Tram: {onBell: Tram.Renam}}}", "unknown Tram method \"Renam\"; did you mean \"Rename\"?"},
      {"B: {components: {Tram: {label: 13}}}", "/B@Tram: unlucky"},
      {"B: {position: [1, 2]}", "expected a list of 3 numbers"},
      {"B: {postion: 0}", "unknown key \"postion\"; did you mean \"position\"?"},
      {"B: {tag: Playre}", "unknown tag \"Playre\"; did you mean \"Player\"?"},
      {"B: NoSuchPrefab", "unknown prefab \"NoSuchPrefab\""},
      {"Halt: {}", "\"Halt\" is written twice"},
      {"B: {a: ]}", "illegal flow end"},
  };
  for (const auto& [text, message] : cases) {
    const std::string objects = std::string("Halt: {children: {Twin#1: , Twin#2: }}\n") + text;
    EXPECT_THAT([&] { Load(objects); },
                testing::ThrowsMessage<ContentError>(testing::StartsWith(std::string("text:2: ") + message)));
  }
}

class BackgroundLoading : public Loading {
 protected:
  // The path is relative, so the tests depend on the working directory they are started from.
  BackgroundLoading() { Content::SetRoot("tests/fixtures/background"); }
  ~BackgroundLoading() override { Content::SetRoot(usualRoot); }

 private:
  std::filesystem::path usualRoot = Content::Root();
};

TEST_F(BackgroundLoading, WaitsToBeLetIn) {
  Load("Old:");
  const std::shared_ptr<SceneLoad> load = SceneLoader::LoadInBackground(1);
  load->allowActivation = false;
  // However many frames pass, the load stops at kReady and the old scene stays until activation is
  // allowed.
  Frames(30);
  EXPECT_EQ(load->progress, SceneLoad::kReady);
  EXPECT_FALSE(load->isDone);
  EXPECT_TRUE(Scene::Find("Old"));

  load->allowActivation = true;
  // A single frame is enough to swap the scenes, as the content is ready by then.
  Frames(1);
  EXPECT_TRUE(load->isDone);
  EXPECT_EQ(load->progress, 1);
  EXPECT_FALSE(Scene::Find("Old"));
  ASSERT_TRUE(Scene::Find("Lamp/Bulb"));
  EXPECT_EQ(Scene::Find("Lamp/Bulb")->Get<Tram>()->label, "lit");
}

}  // namespace
}  // namespace engine
