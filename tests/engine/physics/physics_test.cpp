/*
 * Steps small scenes of unit cubes and compares what their contact handlers report and where their
 * bodies end up. Probes on the cubes append to one shared list, which Step clears, fills while
 * stepping and returns. A test builds a scene, steps it, changes it and steps again, so an
 * expected list covers just the latest call of Step. The order of its entries counts as well.
 */
#include "engine/physics/physics.h"

#include <gtest/gtest.h>

#include "engine/content/node.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "engine/scene/type.h"

namespace engine {
namespace {

using Lines = std::vector<std::string>;

Lines heard;

class ContactProbe final : public Component {
 public:
  std::function<void(SceneObject&)> onEnter;

 private:
  void OnContactEnter(SceneObject& other) override {
    // Logged before onEnter runs, as that handler may destroy or move either object.
    heard.push_back(Object().Name() + "+" + other.Name());
    if (onEnter) onEnter(other);
  }
  void OnContactExit(SceneObject& other) override { heard.push_back(Object().Name() + "-" + other.Name()); }
};

class PhysicsTest : public testing::Test {
 protected:
  // Goes back to the default contact table, as a test may have put in its own.
  void SetUp() override { Physics::Reset({}); }
  void TearDown() override { Scene::Clear(); }

  static SceneObject& Cube(std::string name, Vec3 position = kZero, SceneObject& parent = Scene::Top()) {
    SceneObject& cube = parent.AddChild(std::move(name));
    cube.SetPosition(position);
    cube.Add<BoxVolume>();
    cube.Add<ContactProbe>();
    return cube;
  }
  static SceneObject& BodyCube(std::string name, Vec3 position = kZero) {
    SceneObject& cube = Cube(std::move(name), position);
    cube.Add<RigidBody>();
    return cube;
  }
  static Lines Step(int count = 1) {
    heard.clear();
    for (int i = 0; i < count; ++i) {
      Physics::Step();
      Scene::EndFrame();
    }
    return heard;
  }
};

TEST_F(PhysicsTest, ContactsReachVolumeAndBodyOnBothSidesOnce) {
  SceneObject& rider = Scene::Top().AddChild("Rider");
  rider.Add<RigidBody>();
  rider.Add<ContactProbe>();
  Cube("Hull", kZero, rider);
  SceneObject& car = BodyCube("Car", {0, 0, 3});
  EXPECT_EQ(Step(), Lines{});

  car.SetLocalScale({1, 1, 6});
  // Scaled by 6, Car reaches from z 0 to 6 and cuts into Hull, which ends at 0.5. Hull and Rider,
  // which holds Hull's body, both hear of Car, while Car is volume and body in one and hears once.
  // Steps two and three add no repeats.
  EXPECT_EQ(Step(3), (Lines{"Hull+Car", "Rider+Car", "Car+Hull"}));
  rider.SetPosition({2, 0, 0});
  EXPECT_EQ(Step(3), (Lines{"Hull-Car", "Rider-Car", "Car-Hull"}));
}

TEST_F(PhysicsTest, VolumesNeedDifferentBodiesAndLayersThatMeet) {
  Physics::Reset(
      ContactTable(Node::Parse("{layers: {Default: 0, A: 3, B: 18}, contacts: {Default: [Default], A: [B]}}")));
  Cube("Wall");
  Cube("Floor");
  Cube("Seat", {5, 0, 0}, BodyCube("Car", {5, 0, 0}));
  // Both stand where Wall and Floor are, but the table lists A neither with itself nor with
  // Default.
  BodyCube("A1").SetLayer(3);
  BodyCube("A2").SetLayer(3);
  EXPECT_EQ(Step(), Lines{});

  // The table names B under A and not the other way round, yet both sides hear. B has no body: one
  // body in the pair is enough.
  Cube("B").SetLayer(18);
  EXPECT_EQ(Step(), (Lines{"A1+B", "B+A1", "A2+B", "B+A2"}));
  EXPECT_THROW(ContactTable(Node::Parse("{layers: {A: 3}, contacts: {A: [C]}}")), ContentError);
}

TEST_F(PhysicsTest, AVolumeThatWasAwayGetsNoExitAndEntersAfresh) {
  BodyCube("A");
  SceneObject& b = Cube("B");
  Step();

  b.SetActive(false);
  EXPECT_EQ(Step(), Lines{});
  b.SetActive(true);
  EXPECT_EQ(Step(), (Lines{"A+B", "B+A"}));

  // Off and on again with no step between still counts as having been away.
  b.Get<BoxVolume>()->SetEnabled(false);
  b.Get<BoxVolume>()->SetEnabled(true);
  EXPECT_EQ(Step(), (Lines{"A+B", "B+A"}));
}

TEST_F(PhysicsTest, AHandlerMayPoolOrDestroyEitherSide) {
  SceneObject& pool = Scene::Top().AddChild("Pool");
  pool.SetActive(false);
  SceneObject& missile = BodyCube("Missile");
  const Ref<SceneObject> first = Cube("First");
  Cube("Second");
  missile.Get<ContactProbe>()->onEnter = [&](SceneObject& other) {
    missile.SetParent(pool);
    other.Destroy();
  };

  // Missile overlaps Second too, but once pooled it enters nothing more. First still hears its
  // side, and the second step brings no exits.
  EXPECT_EQ(Step(2), (Lines{"Missile+First", "First+Missile"}));
  EXPECT_FALSE(first);

  const Ref<SceneObject> bomb = BodyCube("Bomb", {10, 0, 0});
  Cube("Wall", {10, 0, 0});
  bomb->Get<ContactProbe>()->onEnter = [&](SceneObject&) { bomb->Destroy(); };
  EXPECT_EQ(Step(2), (Lines{"Bomb+Wall", "Wall+Bomb"}));
  EXPECT_FALSE(bomb);
}

TEST_F(PhysicsTest, ForcesAndTorquesActOverOneStep) {
  SceneObject& car = BodyCube("Car");
  RigidBody& body = *car.Get<RigidBody>();
  body.AddForce({500, 0, 0});
  Step();
  EXPECT_EQ(car.Position(), kZero);

  body.SetKinematic(false);
  // Fifty steps bring the fall to 9.81, so they last one second and each 0.02 s. A force of 100
  // over one step adds 100 * 0.02 = 2 to the speed, and the 500 given while kinematic must not
  // turn up in x.
  body.AddForce({0, 0, 100});
  body.AddTorque({0, 200, 0});
  Step(50);
  EXPECT_NEAR(glm::distance(body.Velocity(), {0, -9.81f, 2}), 0, 0.01f);
  EXPECT_NEAR(car.Position().z, 2, 0.01f);
  EXPECT_NEAR(body.AngularVelocity().y, 7, 0.01f);
}

TEST_F(PhysicsTest, ADynamicBodyRestsOnASolidThatSlidesAwayBeneathIt) {
  SceneObject& road = Cube("Road", {0, -0.5f, 0});
  road.SetLocalScale({4, 1, 100});
  road.Get<BoxVolume>()->SetSolid(true);
  SceneObject& crate = BodyCube("Crate", {0, 1, 0});
  crate.Get<BoxVolume>()->SetSolid(true);
  crate.Get<RigidBody>()->SetKinematic(false);
  SceneObject& ghost = BodyCube("Ghost", {0, 1, 5});
  ghost.Get<RigidBody>()->SetKinematic(false);

  for (int i = 0; i < 100; ++i) {
    // The road is 100 long and slides 20 in all, so it stays under the crate, whose centre settles
    // half a cube above the road's top at y 0. Ghost is not solid and falls through.
    road.Translate({0, 0, -0.2f});
    Step();
  }
  EXPECT_NEAR(glm::distance(crate.Position(), {0, 0.5f, 0}), 0, 0.03f);
  EXPECT_LT(ghost.Position().y, -10);
}

TEST_F(PhysicsTest, ARayFindsTheNearestVolume) {
  Cube("Far", {0, 0, 9});
  Cube("Near", {0, 0, 4});
  Cube("Aside", {2, 0, 2});
  EXPECT_EQ(Physics::Raycast(kZero, kForward, 20)->Object().Name(), "Near");
  // Near begins at 3.5, beyond this ray's end.
  EXPECT_FALSE(Physics::Raycast(kZero, kForward, 3));
}

}  // namespace
}  // namespace engine
