/*
 * Checks that SetPlayerModel puts a separate vehicle on the figure's pivot, and changes nothing
 * when the figure has no pivot.
 */
#include "hero/ridden_model.h"

#include "world/road_test.h"

namespace dravik {
namespace {

using RiddenModel = RoadTest;

TEST_F(RiddenModel, AFigureTakesASeparateVehicleOnItsPivot) {
  BeginRun(R"({Spares: {active: false, children: {
    Figure: {components: {VehicleParent: {vehiclePivot: Pivot}}, children: {Pivot: {position: [0, 0.1, 0], rotation: [0, 90, 0]}}},
    Vehicle: Hover2Figure}}})");
  PlayerControl& hero = *GameManager::Player();
  // Part of the model he starts with: the reference turns false once that model is destroyed.
  const Ref<SceneObject> earlier = hero.Object().GetInChildren<AccessoryControl>()->Object();

  // A model without a pivot is refused, and he keeps the one that he has.
  hero.SetPlayerModel(At("Spares/Vehicle"), At("Spares/Vehicle"));
  Play(0.1f);
  EXPECT_TRUE(earlier);

  hero.SetPlayerModel(At("Spares/Figure"), At("Spares/Vehicle"));
  Play(0.1f);
  EXPECT_FALSE(earlier);
  const SceneObject& vehicle = At("Player/Figure(Clone)/Pivot/Vehicle(Clone)");
  EXPECT_TRUE(Same(vehicle.LocalPosition(), kZero));
  // Pivot is turned by 90 degrees, yet the vehicle's Rotation() must come out as none.
  EXPECT_TRUE(Same(vehicle.Rotation(), kNoRotation));
}

}  // namespace
}  // namespace dravik
