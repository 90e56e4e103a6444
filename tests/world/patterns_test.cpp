/*
 * Plays the road with small hand-written scenes to check how patterns are chosen, filled with
 * obstacles and coins, and handed back. Patterns, obstacles and coin layouts are lent from shared
 * pools, so much of this is about ownership: a reset may return only what its pattern or block
 * still holds. Lend places a chosen pattern on a block, while Choose lets the manager pick one.
 * The later tests cover the merging of coins into one mesh, the warm-up of pieces and blocks that
 * own their pattern.
 */
#include <gmock/gmock.h>

#include "engine/render/mesh_renderer.h"
#include "engine/shapes/model.h"
#include "hero/powers/collectables.h"
#include "world/coins/coin_section.h"
#include "world/patterns/obstacle_pattern.h"
#include "world/patterns/obstacle_pattern_manager.h"
#include "world/patterns/theme_piece_info.h"
#include "world/road_test.h"
#include "world/traffic/enemy_car_engine.h"

namespace dravik {
namespace {

using testing::ElementsAre;

/// Two blocks, each with a pattern of its own, and a pool that holds a single crate.
constexpr const char* kOneCrate = R"({
  SceneObstacles: {children: {ObsPool: {children: {Crate: IslandStack}}}},
  Difficultys: {children: {
    First: &pattern {prefab: EmptyPattern, children: {Vlc: {obstacle: ObsPool/Crate}, Coins: CoinLine, Prize: CoinPrize}},
    Second: *pattern}},
  Near: &block {position: [0, 0, 30], components: {ThemePieceInfo: {}}},
  Far: *block})";

// The helpers are static and work on whatever scene BeginRun has loaded, so BeginRun comes first
// in each test.
class Patterns : public RoadTest {
 protected:
  static ObstaclePattern& Lend(std::string_view name, std::string_view block, bool generateAll = false) {
    SceneObject& pattern = Named(name);
    // The pattern is moved onto the block and entered in its ThemePieceInfo before it starts,
    // because ResetBlock works from that entry. The short play gives the start time to take
    // effect.
    pattern.SetPosition(At(block).Position());
    pattern.SetParent(At(block));
    At(block).Get<ThemePieceInfo>()->obstaclePattern = pattern.Get<ObstaclePattern>();
    pattern.Get<ObstaclePattern>()->StartNow(generateAll);
    Play(0.1f);
    return *pattern.Get<ObstaclePattern>();
  }

  static ObstaclePatternManager& Chooser() { return *Named("IslandRoad/Land").Get<ObstaclePatternManager>(); }

  /// The rating and the place in its list of each of the next patterns, as "rating.index".
  static std::vector<std::string> Choose(int count) {
    std::vector<std::string> chosen;
    for (int i = 0; i < count; ++i) {
      Chooser().GeneratePattern(At("Near"), false);
      // The block must have no other children, since the lent pattern is read as child 0. The
      // reset hands it back, so the next round finds the block empty again.
      const Ref<SceneObject> pattern = At("Near").Child(0);
      chosen.push_back(places.at(pattern.Pointer()));
      At("Near").Get<ThemePieceInfo>()->ResetBlock(true);
    }
    return chosen;
  }

  // Has to run before the first Choose: lending moves a pattern out of its list, so its sibling
  // index no longer tells where it came from.
  static void NotePlaces() {
    for (const auto& list : Named("IslandPatterns").Children()) {
      for (const auto& pattern : list->Children()) {
        places[pattern.Pointer()] = fmt::format("{}.{}", list->SiblingIndex(), pattern->SiblingIndex());
      }
    }
  }

  // Keyed by address, so entries hold only for the scene they were noted in. Looking up a pattern
  // that was not noted throws.
  static inline std::map<const SceneObject*, std::string> places;
};

TEST_F(Patterns, TheChoiceAlternatesBetweenTheHalvesOfAListAndEndsInTheFinalMode) {
  BeginRun(kOneCrate);
  NotePlaces();
  GameManager& game = *GameManager::instance;
  game.difficulty_pattern = 2;
  game.difficulty_pattern_two = 6;
  // The two counters take turns, and each wraps within its half of the eight: 2, 3, 0 in the first
  // and 6, 7, 4 in the second.
  EXPECT_THAT(Choose(6), ElementsAre("0.2", "0.6", "0.3", "0.7", "0.0", "0.4"));

  // For this class a reset starts in the last list, which is played once from front to back.
  game.playerID = 6;
  game.ResetDifficulty();
  EXPECT_THAT(Choose(8), ElementsAre("9.0", "9.1", "9.2", "9.3", "9.4", "9.5", "9.6", "9.7"));
  EXPECT_EQ(game.difficultyRating, 10);
  const std::vector<std::string> finalMode = Choose(20);
  for (std::size_t i = 0; i < finalMode.size(); ++i) {
    // In the final mode even turns draw from the first halves of lists 3 to 7 and odd turns from
    // the whole of list 9.
    EXPECT_THAT(finalMode[i], testing::MatchesRegex(i % 2 == 0 ? "[3-7]\\.[0-3]" : "9\\.[0-7]"));
  }
  EXPECT_EQ(GameManager::Player()->BaseSpeed(), GameManager::Difficulty().GetDifficulty().playerSpeed);

  // Another reset leaves the final mode and starts the last list from its beginning.
  game.ResetDifficulty();
  EXPECT_THAT(Choose(1), ElementsAre("9.0"));
}

TEST_F(Patterns, APatternOnTheRoadIsNotLentAgainAndAPowerUpLeavesOnlyItsCoins) {
  BeginRun(kOneCrate);
  GameManager::instance->difficulty_pattern = 0;
  // With the flag set the pattern keeps its coins but gets no obstacles. It stays on Near for the
  // rest of the test.
  Chooser().GeneratePattern(At("Near"), true);
  Play(0.1f);
  EXPECT_TRUE(At("Near").GetInChildren<CoinCollectable>());
  EXPECT_FALSE(At("Near").GetInChildren<EnemyCarEngine>());

  // This choice uses up the second half's turn, so the next one asks the first half again, for the
  // same pattern 0 that Near still holds.
  Chooser().GeneratePattern(At("Far"), false);
  At("Far").Get<ThemePieceInfo>()->ResetBlock(true);
  GameManager::instance->difficulty_pattern = 0;
  Chooser().GeneratePattern(At("Far"), false);
  // The block stays empty instead of taking the pattern from Near, yet the counter moves on to 1,
  // so the next choice is not stuck on it.
  EXPECT_EQ(At("Far").ChildCount(), 0);
  EXPECT_EQ(At("Near").ChildCount(), 1);
  EXPECT_EQ(GameManager::instance->difficulty_pattern, 1);
}

TEST_F(Patterns, APowerUpsBlockHandsItsCoinsBackWhenItIsRecycled) {
  BeginRun(kOneCrate);
  const int idleLines = Named("CoinStraight").ChildCount();
  Chooser().GeneratePattern(At("Near"), true);
  Play(0.1f);
  // Without this check the final comparison would also hold if no coins had been borrowed at all.
  ASSERT_LT(Named("CoinStraight").ChildCount(), idleLines);

  At("Near").Get<ThemePieceInfo>()->ResetBlock(false);
  EXPECT_EQ(Named("CoinStraight").ChildCount(), idleLines);
  EXPECT_EQ(At("Near").ChildCount(), 0);
}

// The row has one Vlc slot, five slots for an obstacle without a pool, and nine Extra slots. The
// Vlc slot is filled in every case, so class 0 gets one Extra on the island and two on ice, class
// 6 gets eight on ice, and generating all gives 1 + 9 = 10.
TEST_F(Patterns, TheHerosClassLimitsTheOrdinarySlots) {
  BeginRun(R"({
    Difficultys: {children: {Row: {prefab: EmptyPattern, children: {
      Vlc: {obstacle: <IslandHurdle>, position: [0, -1, 0]},
      Unpooled: {obstacle: {prefab: IslandTower, name: Unpooled}, repeat: {count: 5}},
      Extra: {obstacle: <IslandTower>, position: [0, 0, 2], repeat: {count: 9, move: [0, 0, 2]}}}}}},
    Near: {position: [0, 0, 30], components: {ThemePieceInfo: {}}}})");
  constexpr int kIsland = 4, kIce = 3;
  const struct {
    int playerClass, startPoint;
    bool generateAll;
    std::size_t filled;
  } cases[] = {{0, kIsland, false, 2}, {0, kIce, false, 3}, {6, kIce, false, 9}, {0, kIsland, true, 10}};
  for (const auto& [playerClass, startPoint, generateAll, filled] : cases) {
    GameManager::instance->playerID = playerClass;
    GameManager::LevelManager()->SetStartThemeIndex(startPoint);
    ObstaclePattern& row = Lend("Row", "Near", generateAll);
    EXPECT_EQ(row.Object().GetAllInChildren<EnemyCarEngine>().size(), filled);
    // The slot lies one unit below the block, but the hurdle still has to stand at height 0.
    EXPECT_EQ(row.Object().Find("Vlc/IslandHurdle")->Position(), Vec3(0, 0, 30));
    // Emptying the row returns its obstacles, so each case counts only its own.
    row.ResetPattern(false);
  }
}

TEST_F(Patterns, AResetPatternLeavesAloneWhatIsInUseElsewhere) {
  BeginRun(kOneCrate);
  SceneObject& crate = Named("ObsPool/Crate");
  ObstaclePattern& first = Lend("First", "Near");
  // This frees the only crate, so Second can take it while First was the one that had it before.
  crate.Get<EnemyCarEngine>()->FakeDestroy();
  ObstaclePattern& second = Lend("Second", "Far");
  first.ResetPattern(true);
  // First's reset must not pull the crate out of Second; only its current holder may return it.
  EXPECT_TRUE(crate.IsWithin(second.Object()));
  second.ResetPattern(false);
  EXPECT_TRUE(IsPooled(crate));
}

TEST_F(Patterns, AResetBlockLeavesAloneWhatIsInUseElsewhere) {
  BeginRun(kOneCrate);
  ThemePieceInfo& near = *At("Near").Get<ThemePieceInfo>();
  ObstaclePattern& pattern = Lend("First", "Near");
  near.ResetBlock(false);
  // The reset has to forget the pattern as well. Otherwise the next reset of Near would take it
  // back from Far.
  EXPECT_FALSE(near.obstaclePattern);

  Lend("First", "Far");
  SceneObject& pickup = Named("Powerups/MagnetPickup");
  near.powerup = pickup;
  // Near still names this pickup although it now hangs under Far, so the reset has to look at
  // where the pickup is, not only at the reference.
  pickup.SetParent(At("Far"), Keep::Local);
  near.ResetBlock(true);
  EXPECT_TRUE(pattern.Object().IsWithin(At("Far")));
  EXPECT_TRUE(pickup.IsWithin(At("Far")));

  // Once the block that holds the pickup also names it, a reset does return it to the pool.
  At("Far").Get<ThemePieceInfo>()->powerup = pickup;
  At("Far").Get<ThemePieceInfo>()->ResetBlock(false);
  EXPECT_TRUE(IsPooled(pickup));
}

TEST_F(Patterns, CoinsComeBackToTheirPlacesAndASectionHoldsOneLayout) {
  BeginRun(kOneCrate);
  ObstaclePattern& first = Lend("First", "Near");
  SceneObject& layout = *first.Object().Find("Coins/CoinPlacement");
  SceneObject& coin = *layout.Child(1);
  const Vec3 place = coin.LocalPosition();
  // A collected coin leaves its layout and ends up among the left coins, so a later reset has to
  // bring it back from there.
  const auto collect = [&coin] {
    coin.Send("ComeToPapa");
    Play(1.5f);
    EXPECT_TRUE(coin.IsWithin(*GameManager::LeftCoins()));
  };

  collect();
  // Switching the block off and on must not add a second layout or bag to a section that already
  // has one.
  At("Near").SetActive(false);
  At("Near").SetActive(true);
  EXPECT_EQ(first.Object().Find("Coins")->ChildCount(), 1);
  EXPECT_EQ(first.Object().Find("Prize")->ChildCount(), 1);

  collect();
  first.ResetPattern(false);
  EXPECT_TRUE(coin.IsWithin(At("SceneObstacles/CoinStraight")));
  // The layout returns to its pool with the coin in its old place and at full size, ready for the
  // next pattern.
  EXPECT_EQ(coin.LocalPosition(), place);
  EXPECT_EQ(coin.LocalScale(), kOne);
  EXPECT_EQ(first.Object().Find("Prize")->ChildCount(), 1) << "a bag stays with its section";

  // With all other layouts gone, the second pattern gets this one, and the first has to do without.
  for (const auto& other : At("SceneObstacles/CoinStraight").Children()) {
    if (other != layout) other->SetParent(GameManager::LeftCoins());
  }
  ObstaclePattern& second = Lend("Second", "Far");
  // First held this layout before, so its reset is the one that could wrongly take it away from
  // Second.
  Lend("First", "Near").ResetPattern(true);
  EXPECT_TRUE(layout.IsWithin(second.Object()));
}

TEST_F(Patterns, MergedCoinsAreOneMeshWhereTheyLay) {
  BeginRun(R"({Heap: {position: [5, 0, 30], rotation: [0, 90, 0], components: {MeshRenderer: {}, coinsmerge: {}},
    children: {Coin: {model: road/coins/coin, repeat: {count: 3, move: [0, 0, 1]}}}}})");
  ASSERT_EQ(At("Heap").GetAllInChildren<MeshRenderer>().size(), 1u);
  const Bounds heap = At("Heap").Get<MeshRenderer>()->WorldBounds();
  // The quarter turn sends the heap's own z axis along the world's x, so coins at 0, 1 and 2 lie
  // at x 5, 6 and 7. Merging without the rotation would leave the width at about one coin.
  EXPECT_NEAR(heap.min.x, 5, 0.1);
  EXPECT_NEAR(heap.max.x, 7, 0.1);
}

TEST_F(Patterns, CopiesOfALayoutShareTheirMergedCoins) {
  BeginRun(R"({Bag: {active: false, components: {MeshRenderer: {}, coinsmerge: {}},
    children: {Coin: {model: road/coins/coin, repeat: {count: 3, move: [0, 0, 1]}}}}})");
  SceneObject& near = At("Bag").Copy({0, 0, 10}, kNoRotation);
  SceneObject& far = At("Bag").Copy({2, 0, 300}, kNoRotation);
  near.SetActive(true);
  far.SetActive(true);
  // Both copies can share one mesh only if it is stored in the heap's own space, without the
  // position of either copy.
  EXPECT_EQ(near.Get<MeshRenderer>()->GetModel(), far.Get<MeshRenderer>()->GetModel());
  // The last coin of the far copy lies at 300 + 2.
  EXPECT_NEAR(far.Get<MeshRenderer>()->WorldBounds().max.z, 302, 0.1);
}

TEST_F(Patterns, AReserveMergesTheCoinsOfItsCopiesBeforeAnyIsLent) {
  BeginRun(R"({
    Bag: {active: false, children: {Heap: {components: {MeshRenderer: {}, coinsmerge: {}},
      children: {Coin: {model: road/coins/coin, repeat: {count: 3, move: [0, 0, 1]}}}}}},
    Bags: {active: false},
    Reserve: {components: {MakeCoinReserve: {coin: Bag, thisTransform: Bags, count: 2}}}})");
  ASSERT_EQ(At("Bags").Children().size(), 2u);
  const Ref<MeshRenderer> first = At("Bags").Child(0)->Child(0)->Get<MeshRenderer>();
  const Ref<MeshRenderer> second = At("Bags").Child(1)->Child(0)->Get<MeshRenderer>();
  // The copies are still inactive here, so the merge cannot have waited for them to be shown.
  ASSERT_TRUE(first->GetModel());
  EXPECT_EQ(first->GetModel(), second->GetModel());
  // Three coins' worth of triangles means that each coin went into the mesh exactly once.
  EXPECT_EQ(first->GetModel()->mesh.TriangleCount(), 3 * Asset<Model>::Named("road/coins/coin")->mesh.TriangleCount());

  At("Bags").SetActive(true);
  At("Bags").Child(0)->SetActive(true);
  Play(0.1f);
  // Showing a copy must neither merge again nor bring back renderers for the single coins.
  EXPECT_EQ(first->GetModel(), second->GetModel());
  EXPECT_EQ(At("Bags").Child(0)->GetAllInChildren<MeshRenderer>().size(), 1u);
}

TEST_F(Patterns, TheWarmUpShowsThePiecesOfActiveGroupsAndThenHandsOver) {
  BeginRun(R"({
    WarmUp: {active: false},
    Pieces: {active: false, components: {PatternsMerges: {}},
             children: {Shown: {children: {Piece: {active: false}}}, Skipped: {active: false, children: {Piece: {active: false}}}}},
    GameStart: {children: {Later: {active: false}}}})");
  At("Pieces").SetActive(true);
  // The two plays enclose the moment of the change: nothing is handed over after 1.9 seconds, and
  // all of it is done by 2.1.
  Play(1.9f);
  EXPECT_TRUE(At("Pieces/Shown/Piece").IsActiveInScene());
  // A group that is switched off is passed over, so its piece stays as it was.
  EXPECT_FALSE(At("Pieces/Skipped/Piece").IsActive());
  EXPECT_FALSE(At("GameStart/Later").IsActive());
  Play(0.2f);
  EXPECT_FALSE(At("Pieces").IsActive());
  EXPECT_TRUE(At("GameStart/Later").IsActive());
}

TEST_F(Patterns, ABlockWithItsOwnPatternGetsItBackEachTime) {
  BeginRun(
      R"({Near: {position: [0, 0, 30], components: {ThemePieceInfo: {isIntegratedObstacles: true, obstaclePattern: Own}},
    children: {Own: {prefab: EmptyPattern, active: false,
                     children: {Extra: {obstacle: <IslandTower>, repeat: {count: 4, move: [0, 0, 2]}}}}}}})");
  // The second visit is the real test: a lent pattern is forgotten on reset, but this block has to
  // keep its own and fill it with four towers again.
  for (int visit = 0; visit < 2; ++visit) {
    At("Near").Get<ThemePieceInfo>()->StartObstacles();
    Play(0.1f);
    EXPECT_EQ(At("Near").GetAllInChildren<EnemyCarEngine>().size(), 4u);
    At("Near").Get<ThemePieceInfo>()->ResetBlock(false);
    // Between visits no obstacle may be left in the scene, or the next count could include old
    // ones.
    EXPECT_TRUE(Scene::FindAll<EnemyCarEngine>().empty());
  }
}

}  // namespace
}  // namespace dravik
