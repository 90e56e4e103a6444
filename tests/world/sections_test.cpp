/*
 * Runs the game's scene to check how the road is put together: which blocks a section hands out,
 * what portals and tunnels do to fog and sky, which scenes are refused on loading, and whether
 * road pieces join without a gap. The tests lay small objects over the main scene, then drive
 * sections by hand or let frames play and look at the result.
 */
#include <gmock/gmock.h>

#include "engine/render/environment.h"
#include "world/road_test.h"
#include "world/sections/fog.h"

namespace dravik {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* kSmallSections = R"({
  Themes: {children: {A: &block {components: {ThemePieceInfo: {}}}, B: *block}},
  InOrder: {components: {SequentialSection: {blocks: [Themes/A, Themes/B], length: 2}}},
  AtRandom: {components: {RandomSection: {blocks: [Themes/A, Themes/B], length: 2}}},
  Copies: {components: {SectionSequence: {blockSequence: [Themes/A, Themes/B]}}}})";

class Sections : public RoadTest {
 protected:
  /// The blocks of a section up to the one that completes it.
  static std::vector<std::string> BlocksOf(std::string_view name) {
    LevelSection& section = *At(name).Get<LevelSection>();
    std::vector<std::string> blocks;
    // A section that never completes is cut off after 20 blocks instead of hanging the test.
    for (bool completed = false; !completed && blocks.size() < 20;) {
      section.StartNewBlockRow(100);
      completed = section.IsCompleted();
      // The reset readies the section for the next call. The completing row's block is generated
      // after it and still counts.
      if (completed) section.Reset();
      blocks.push_back(section.GenerateBlock(0, 100)->Name());
    }
    return blocks;
  }

  // Gives the message of the ContentError, or "none" when the scene loads, which matches no
  // expected text. Other exceptions pass through and fail the test.
  static std::string ProblemWith(const std::string& objects) {
    try {
      LoadMain(objects);
    } catch (const ContentError& error) {
      return error.what();
    }
    return "none";
  }
};

TEST_F(Sections, EachKindHandsOutItsBlocksAndCopesWhenAllAreInUse) {
  BeginRun(kSmallSections);
  EXPECT_THAT(BlocksOf("Copies"), ElementsAre("A(Clone)", "A(Clone)", "B(Clone)", "B(Clone)", "B(Clone)", "A(Clone)"));
  EXPECT_THAT(BlocksOf("AtRandom"), testing::UnorderedElementsAre("A", "B"));
  // This second round finds A and B both in use. It still returns two blocks, with a logged error
  // for each.
  EXPECT_EQ(BlocksOf("AtRandom").size(), 2u);
  EXPECT_THAT(TakeErrors(), ElementsAre("Escaped infinite loop at AtRandom", "Escaped infinite loop at AtRandom"));

  SceneObject& b = At("B");
  // Only A goes back under Themes, so InOrder has to make a second B, which comes last among the
  // top objects.
  At("A").SetParent(At("Themes"));
  EXPECT_THAT(BlocksOf("InOrder"), ElementsAre("A", "B"));
  EXPECT_THAT(TakeErrors(), ElementsAre("Instantiating sequential block = B from = InOrder"));
  EXPECT_NE(Scene::Top().Child(Scene::Top().ChildCount() - 1).Pointer(), &b) << "the list has grown by a copy";
}

TEST_F(Sections, APortalChangesTheThemeOnceAndTheThemeIsRemembered) {
  BeginRun();
  const ThemeProperty& night = *GameManager::LevelManager()->themeProperties->Find(Theme::RAAT_KI_NAGRI);
  SceneObject& gate = *Named("CityPortal").Get<LevelSection>()->GenerateBlock(0, 20);
  // The new theme is stored as soon as the portal's block is generated, before the gate is passed.
  EXPECT_THAT(Prefs::GetStringArray("AvailableThemes"), ElementsAre("TRIKON_TAPU", "RAAT_KI_NAGRI"));

  // The first passing, from z 20 to -2, brings the night's fog. In the second round the fog starts
  // black and stays so, which shows that the gate acts once.
  for (const Color expected : {night.fogColor, kBlack}) {
    Environment::SetFogColor(kBlack);
    gate.SetPosition({0, 0, 20});
    Play(0.1f);
    EXPECT_EQ(Environment::FogColor(), kBlack);
    gate.SetPosition({0, 0, -2});
    Play(0.1f);
    EXPECT_EQ(Environment::FogColor(), expected);
  }
  EXPECT_EQ(Environment::GetSky(), night.skyMaterial);
}

TEST_F(Sections, TheTunnelFadesACopyOfTheSkyAndAFogOverrideIsUndone) {
  BeginRun(R"({Tunnel: {active: false, components: {FogFly: {fogStart: 1, fogEnd: 9},
    FogColorBossTunnel: {fogColorInTunnel: "#000000", topColorInTunnel: "#000000"}}}})");
  // The theme's own sky is held here because the fade puts a copy in its place. Its top colour
  // must be unchanged at the end.
  const Asset<Sky> themeSky = Environment::GetSky();
  const Color top = themeSky->top;
  const float fogEnd = Environment::FogEnd();
  At("Tunnel").SetActive(true);
  EXPECT_EQ(Environment::FogEnd(), 9);

  FogColorBossTunnel::instance->ChangeToTunnelColor();
  Play(3);
  EXPECT_NEAR(Environment::GetSky()->top.b, top.b / 2, 0.02);
  Play(1.1f);
  EXPECT_EQ(Environment::FogColor(), kBlack);
  EXPECT_EQ(themeSky->top, top);

  At("Tunnel").SetActive(false);
  EXPECT_EQ(Environment::FogEnd(), fogEnd);
}

TEST_F(Sections, ARoadThatWouldBreakIsRefusedWhenItLoads) {
  // Each case pairs objects laid over the main scene with words the message must contain.
  // BossFunnel, for one, gets a slot at z 8 where 0 is the limit.
  const std::pair<const char*, const char*> cases[] = {
      {"{Themes: {active: true}}", "themes root must be inactive"},
      {"{Difficultys: {active: true}}", "patterns rest must be inactive"},
      {"{LevelManager: {components: {LevelManager: {themeStartPoints: [IslandMenu, CityMenu]}}}}", "five start points"},
      {"{LevelManager: {children: {CityPortal: {active: false}, CityRoad/Start: {prefab: MenuStretch, with: {world: "
       "City}}}}}",
       "starts from CityMenu would never leave"},
      {"{LevelManager: {children: {IceRoad/Water: {components: {RandomSection: {length: 4}}}}}}", "needs 4 blocks"},
      {"{Odd: {prefab: PortalSection, with: {blocks: IceLand1}}}", "needs PortalProperties"},
      {"{Odd: {components: {ObstaclePatternManager: {difficultyData: difficulty}}}}", "no patterns for the rating 0"},
      {"{Odd: {prefab: EmptyPattern, children: {Vlc: {obstacle: <Coin>}}}}", "has no EnemyCarEngine"},
      {"{Odd: {prefab: IslandTower, tag: Enemy}}", "must carry the tag"},
      {"{SceneObstacles: {children: {CoinCurve: {active: true}}}}", "coin pool must be inactive"},
      {"{Odd: {prefab: PavoMissileGRP1, tag: Enemy}}", "needs the tag \"Bullet\""},
      {"{Late: {prefab: BossFunnel, with: {thing: PowderKeg, z3: 8}}, Odd: {components: {BossAttack: {spawnPoint: ., "
       "powerups: [<MissilePickup1>], attackType: [{type: [/Late]}]}}}}",
       "slots of Late must lie at z 0 or less"},
      {"{Odd: {components: {SelectItem: {items: [Hover1]}}, children: {Hover1: {prefab: CarouselItem, with: {number: "
       "1, "
       "name: RUVOZIZEDED, figure: <QZRedSkate01>}}}}}",
       "no hover has the model QZRedCraft04"},
  };
  for (const auto& [objects, problem] : cases) EXPECT_THAT(ProblemWith(objects), HasSubstr(problem));
}

TEST_F(Sections, TheRoadHasNoGapOrEndWithinSightOnTheMenusOrInARun) {
  LoadMain();
  // Looks five times a second at the active pieces named Road. Each is taken as 35 long, so starts
  // at -35, 0 and 35 cover -35 to 70. A failed ASSERT leaves only this lambda, and the later
  // checks still run.
  const auto check = [](int seconds, float behind, float ahead) {
    constexpr int kLooksASecond = 5;
    for (int look = 0; look < seconds * kLooksASecond; ++look) {
      Play(1.0f / kLooksASecond);
      std::vector<float> starts;
      Scene::Top().Search(Include::Active, [&](SceneObject& object) {
        if (object.Name() == "Road") starts.push_back(object.Position().z);
        return false;
      });
      std::ranges::sort(starts);
      ASSERT_LE(starts.front(), behind);
      ASSERT_GE(starts.back() + 35, ahead);
      for (std::size_t i = 1; i < starts.size(); ++i) ASSERT_NEAR(starts[i] - starts[i - 1], 35, 0.01);
    }
  };
  const float sight = Environment::FogEnd();
  // On the menus, and for 8 seconds after the start, the road must reach back as far as the fog
  // ends. After that it must reach as far ahead instead.
  check(25, -sight, 35);
  GameManager::instance->Object().Send("OnBoostGo");
  check(8, -sight, 35);
  check(10, -35, sight);
}

}  // namespace
}  // namespace dravik
