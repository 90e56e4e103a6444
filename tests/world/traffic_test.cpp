/*
 * Plays the road's obstacles against the hero: vehicles, towers, sprung obstacles and gorillas,
 * and the generators that put out vehicles and coins. Obstacles are taken from the pool in the
 * scene, moved by hand or by playing frames, and then looked for in the pool again. Much of the
 * checking concerns reuse, since the same object comes out many times and must start afresh.
 */
#include "engine/audio/audio_source.h"
#include "engine/physics/volume.h"
#include "hero/powers/collectables.h"
#include "world/coins/coin_makers.h"
#include "world/patterns/obstacle_generator.h"
#include "world/patterns/obstacle_pattern.h"
#include "world/road_test.h"
#include "world/traffic/gorilla.h"

namespace dravik {
namespace {

class Traffic : public RoadTest {
 protected:
  /// A static obstacle in a slot of a block, which the test moves.
  static SceneObject& Stand(std::string_view name, Vec3 position) {
    SceneObject& slot = Scene::Top().AddChild("Slot");
    slot.SetPosition(position);
    SceneObject& obstacle = Named(fmt::format("ObsPool/{}", name));
    // The obstacle sits at the slot's origin, so its local position shows how far it has moved by
    // itself.
    obstacle.SetParent(slot, Keep::Local);
    obstacle.SetLocalPosition(kZero);
    obstacle.Get<EnemyCarEngine>()->StartMoving();
    Play(0.1f);
    return obstacle;
  }

  // Moves the slot, not the obstacle. The obstacle must still be out, or whatever holds it in the
  // pool would be moved.
  static void MoveTo(SceneObject& obstacle, float z) {
    obstacle.Parent()->SetPosition({obstacle.Parent()->Position().x, 0, z});
    Play(0.1f);
  }
};

TEST_F(Traffic, VehiclesDriveRelativeToTheRoadAndLeaveBehindTheHero) {
  BeginRun();
  GameManager::Player()->SetBaseSpeed(10);
  SceneObject& car = PutOut("ObsPool/IslandCar", {-0.9f, 0, 20});
  SceneObject& truck = PutOut("ObsPool/IslandTruck", {0.9f, 0, 20});
  car.Send("StartMoving");
  truck.Send("StartMoving");
  Play(1);
  // In one second the road carries both 10 back. The car drives 1.8 along and stands at 11.8; the
  // truck comes 2.5 nearer and stands at 7.5.
  EXPECT_NEAR(car.Position().z, 20 - 10 + 2 * 0.9, 0.01);
  EXPECT_NEAR(truck.Position().z, 20 - 10 - 2.5, 0.01);
  EXPECT_TRUE(car.Get<AudioSource>()->IsPlaying());
  GameManager::OnSFXStateToggled.Raise(false);
  EXPECT_FALSE(car.Get<AudioSource>()->IsPlaying());

  // At 12.5 a second the truck is near z -29 after 3.9 seconds, but the look that takes it back
  // falls at 4 seconds, between the two checks.
  Play(2.9f);
  EXPECT_FALSE(IsPooled(truck)) << "it is looked for only every two seconds";
  Play(0.2f);
  EXPECT_TRUE(IsPooled(truck));
}

TEST_F(Traffic, ObstaclesWaitInAPauseAndLeaveWhenTheRunEnds) {
  BeginRun();
  SceneObject& tower = Stand("IslandTower", {0, 0, 10});
  // Stand plays a tenth of a second, so the car comes out after it and is at exactly 20 when the
  // pause begins.
  SceneObject& car = PutOut("ObsPool/IslandCar", {0, 0, 20});
  for (const GAMESTATE waiting : {GAMESTATE::Paused, GAMESTATE::AboutToPlay}) {
    GameManager::SetGameState(waiting);
    Play(0.2f);
    EXPECT_EQ(car.Position().z, 20);
    EXPECT_FALSE(IsPooled(tower));
  }
  GameManager::SetGameState(GAMESTATE::Dead);
  Play(kFrameSeconds);
  EXPECT_TRUE(IsPooled(car));
  EXPECT_TRUE(IsPooled(tower));
}

TEST_F(Traffic, AHitObstacleFliesUpAndReturnsUprightButANearMissLeavesItStanding) {
  BeginRun();
  GameManager::DodgeCount = 0;
  SceneObject& passed = Stand("IslandStack", {0.7f, 0, 3});
  // The obstacle goes by at x 0.7 in twelve steps, from z 3 to -2.5, and counts as one dodge, not
  // one for each step.
  for (int halfMetres = 6; halfMetres > -6; --halfMetres) MoveTo(passed, static_cast<float>(halfMetres) * 0.5f);
  EXPECT_EQ(passed.LocalPosition(), kZero);
  EXPECT_EQ(GameManager::DodgeCount, 1);

  SceneObject& hit = Stand("IslandTower", kZero);
  EXPECT_GT(hit.Position().y, 0.1f);
  EXPECT_TRUE(Scene::Find("/SmashParticles"));
  Play(0.2f);
  EXPECT_TRUE(IsPooled(hit));
  EXPECT_TRUE(Same(hit.Rotation(), kNoRotation));
  Play(2);
  EXPECT_FALSE(Scene::Find("/SmashParticles"));
}

TEST_F(Traffic, SprungObstaclesWaitForTheHeroEachTimeTheyComeOut) {
  BeginRun();
  SceneObject& popper = Stand("IslandPopper", {0.9f, 0, 30});
  SceneObject& charger = Stand("IslandCharger", {-0.9f, 0, 30});
  for (int outing = 0; outing < 2; ++outing) {
    Play(0.5f);
    // At z 30 the popper is squashed and the charger's part is more than 3 ahead of its place.
    // Brought to 9 and 7, they spring to full height and to 0.
    EXPECT_LT(popper.Find("Part")->LocalScale().y, 0.3f);
    EXPECT_GT(charger.Find("Part")->LocalPosition().z, 3);
    MoveTo(popper, 9);
    MoveTo(charger, 7);
    Play(1.5f);
    EXPECT_NEAR(popper.Find("Part")->LocalScale().y, 1, 0.01);
    EXPECT_EQ(charger.Find("Part")->LocalPosition().z, 0);

    // Handed back once sprung, and once while still armed.
    for (SceneObject* obstacle : {&popper, &charger, &popper, &charger}) {
      // Handing back changes the obstacle's parent, so the slot is held first. It then takes the
      // obstacle out again at z 30, armed for the next turn.
      const Ref<SceneObject> slot = obstacle->Parent();
      obstacle->Send("FakeDestroy");
      EXPECT_EQ(slot->ChildCount(), 0) << "the activator goes along";
      slot->SetPosition({slot->Position().x, 0, 30});
      obstacle->SetParent(slot);
      obstacle->SetLocalPosition(kZero);
      Play(0.1f);
    }
  }
}

// The pattern asks for two gorillas, but only one may be out. The count has to return to 0 with
// each reset, so that one can come on the next visit.
TEST_F(Traffic, GorillasComeOneAtATimeAlsoAfterOneWasPassed) {
  BeginRun(R"({Pair: {prefab: EmptyPattern, position: [0, 0, 60], children: {
    Vlc: {obstacle: <GorillaGRPFlip>, repeat: {count: 2, move: [0, 0, 3]}},
    Vlc#Others: {obstacle: <IslandTower>, position: [0, 0, 9], repeat: {count: 3, move: [0, 0, 3]}}}}})");
  SceneObject& pair = At("Pair");
  for (int visit = 0; visit < 3; ++visit) {
    pair.SetParent(nullptr);
    pair.Get<ObstaclePattern>()->StartNow(false);
    Play(0.1f);
    EXPECT_EQ(Scene::FindAll<GorillaEngine>().size(), 1u);
    EXPECT_EQ(GorillaEngine::gorillaCount, 1);
    pair.Get<ObstaclePattern>()->ResetPattern(false);
    EXPECT_EQ(GorillaEngine::gorillaCount, 0);
  }
}

TEST_F(Traffic, AGorillaSmashesTrafficAndFallsToTheHeroEachTime) {
  BeginRun();
  SceneObject& gorilla = Stand("GorillaGRPFlip", {0, 0, 40});
  SceneObject& car = PutOut("ObsPool/IslandCar", {0, 0, 41});
  Play(0.5f);
  EXPECT_TRUE(IsPooled(car));
  // The test stops here on failure, because MoveTo needs the gorilla in its slot.
  ASSERT_FALSE(IsPooled(gorilla));

  MoveTo(gorilla, 0);
  Play(0.3f);
  EXPECT_TRUE(IsPooled(gorilla));
  EXPECT_EQ(Prefs::GetInt("TotalGorillaCount"), 1);

  // The same gorilla meets the hero again, now unprotected: the kills go to 2 while the stored
  // total stays at 1.
  GameManager::Player()->isInvincible = false;
  gorilla.SetPosition(kZero);
  gorilla.SetParent(At("Slot"));
  Play(0.1f);
  EXPECT_EQ(GameManager::BigEnemiesKilledCount(), 2);
  EXPECT_EQ(Prefs::GetInt("TotalGorillaCount"), 1) << "only a protected hero's count";
  EXPECT_EQ(GorillaEngine::gorillaCount, 0);
}

TEST_F(Traffic, TheStoneLiesSecondsBeforeItsGorillaAndItsMissileFellsIt) {
  BeginRun();
  GameManager::Player()->SetBaseSpeed(10);
  SceneObject& gorilla = Stand("GorillaGRPFlip", {0.9f, 0, 45});
  SceneObject& stone = At("Slot/Stone");
  // At speed 10 the stone lies about 2.5 seconds of road before the gorilla, between z 15 and 25.
  EXPECT_NEAR(stone.Position().z, 45 - 25, 5);
  EXPECT_EQ(stone.Position().y, 0);

  MoveTo(gorilla, 20);
  stone.SetPosition(kZero);
  Play(4);
  EXPECT_TRUE(IsPooled(gorilla));
  // The stone lay under the slot while out and must go back with the gorilla, to be there for its
  // next outing.
  EXPECT_TRUE(stone.IsWithin(gorilla));
}

TEST_F(Traffic, TheGeneratorsEndAlsoWithoutFittingTemplatesOrABlock) {
  BeginRun(R"({
    OneWay: {components: {ObstacleGenerator: {movingObstacles: [<IslandCar>]}}},
    TwoWay: {components: {ObstacleGenerator: {movingObstacles: [<IslandCar>, {prefab: IslandTruck, rotation: [0, 180, 0]}]}}},
    Block: {position: [0, 0, 80], components: {CoinSpawner: {coin: <Coin>}}}})");
  // With a single template, facing one way, the generator has to end without putting anything out.
  At("OneWay").Get<ObstacleGenerator>()->GenerateObstacles(At("Block"));
  EXPECT_TRUE(Scene::FindAll<EnemyCarEngine>().empty());
  At("TwoWay").Get<ObstacleGenerator>()->GenerateObstacles(At("Block"));
  const auto vehicles = Scene::FindAll<EnemyCarEngine>();
  ASSERT_EQ(vehicles.size(), 10u);
  for (std::size_t i = 1; i < vehicles.size(); ++i) {
    const Vec3 last = vehicles[i - 1]->Object().Position();
    // Each vehicle stands more than 3 beyond the one before it, and is flipped exactly when that
    // one is at x 0 or more.
    EXPECT_GT(vehicles[i]->Object().Position().z, last.z + 3);
    EXPECT_EQ(vehicles[i]->IsFlipped(), last.x >= 0);
  }

  SceneObject& piece = Scene::Top().AddChild("Piece");
  piece.SetPosition({0, 0, 80});
  for (int i = 0; i < 10; ++i) At("Block").Get<CoinSpawner>()->SpawnCoins(piece);
  Play(0.3f);
  ASSERT_GT(piece.ChildCount(), 1);
  // The piece is at z 80 and its first coin 35 before it; the last coin is 2 further on.
  EXPECT_EQ(piece.Child(0)->Position().z, 45);
  EXPECT_EQ(piece.Child(piece.ChildCount() - 1)->Position().z, 47);
  // No expectation follows: the game only has to get through a second of frames after the piece
  // and its coins are gone.
  piece.Destroy();
  Play(1);
}

}  // namespace
}  // namespace dravik
