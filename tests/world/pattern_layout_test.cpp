/*
 * Checks the shipped obstacle patterns by geometry alone, without playing them. The coins of a
 * pattern, sorted along the road, form the line the hero is expected to follow. Each obstacle
 * becomes a Hazard, a stretch of road with a width and a height, and the line is probed in small
 * steps through that stretch. A moving obstacle gets a longer stretch, because where it meets the
 * hero depends on his speed.
 */
#include "engine/physics/volume.h"
#include "hero/powers/collectables.h"
#include "world/patterns/obstacle_pattern.h"
#include "world/road_test.h"
#include "world/traffic/enemy_car_engine.h"

namespace dravik {
namespace {

/// The hero's half width, and as much again for a thumb that is not exact.
constexpr float kSideRoom = 0.2f;
/// A coin is taken with the middle of the hero, this far above his underside.
constexpr float kBelowCoin = 0.15f;
/// The steering changes lanes within four units at top speed.
constexpr float kSteepestSwerve = 0.9f / 4;
// Sideways play between two coins that is allowed on top of the slope, however close together they
// are.
constexpr float kZigZagWidth = 0.15f;
constexpr float kSlowestHero = 5;
constexpr float kFastestHero = 12;

/// The stretch of a block in which the hero may meet an obstacle.
struct Hazard {
  std::string name;
  float x = 0;
  Vec3 size{0};
  // For a still obstacle both start at its own position; they are widened by its length
  // afterwards.
  float nearZ = 0, farZ = 0;
  bool moves = false;
};

class PatternLayout : public RoadTest {
 protected:
  static Hazard HazardOf(const Obstacle& slot) {
    const Vec3 at = slot.Object().LocalPosition();
    Hazard hazard{slot.obstacle->Name(), at.x, kZero, at.z, at.z};
    for (const auto& box : slot.obstacle->GetAllInChildren<BoxVolume>()) {
      // Only boxes tagged as obstacles count. With several, the last one found sets the size.
      if (box->Object().HasTag("Obstacle")) hazard.size = box->Size();
    }
    const EnemyCarEngine& engine = *slot.obstacle->Get<EnemyCarEngine>();
    hazard.moves = !engine.IsStatic();
    if (hazard.moves) {
      // The gap closes at hero speed minus road speed, and the obstacle travels on in the
      // meantime. From z 0 with a distance of 60 and a road speed of -3, the slowest hero meets it
      // at 60 * -3 / 8 = -22.5 and the fastest at 60 * -3 / 15 = -12. The road speed has to stay
      // below the slowest hero's, or they never meet.
      const float distance = GameManager::LevelManager()->horizonDist + at.z;
      const auto meeting = [&](float heroSpeed) {
        return at.z + distance * engine.RoadSpeed() / (heroSpeed - engine.RoadSpeed());
      };
      // With a positive road speed the slowest hero meets the obstacle farthest out, so the order
      // of the two ends is not fixed.
      hazard.nearZ = std::min(meeting(kSlowestHero), meeting(kFastestHero));
      hazard.farZ = std::max(meeting(kSlowestHero), meeting(kFastestHero));
    }
    // The full length is added at each end. For a centred box, half of it is spare room.
    hazard.nearZ -= hazard.size.z;
    hazard.farZ += hazard.size.z;
    return hazard;
  }

  static std::vector<Vec3> CoinTrail(SceneObject& pattern) {
    std::vector<Vec3> trail;
    for (const auto& coin : pattern.GetAllInChildren<CoinCollectable>()) {
      // Coins sit at different depths below the pattern, so their positions are brought into its
      // own space before they are compared.
      trail.push_back(pattern.ToLocal(coin->Object().Position()));
    }
    std::ranges::sort(trail, {}, [](Vec3 coin) { return coin.z; });
    return trail;
  }

  /// Before the first coin and after the last, the line runs straight on along the ground.
  static Vec3 LineAt(const std::vector<Vec3>& trail, float z) {
    // The first coin at or beyond z ends the segment, so the one before it lies strictly nearer
    // and the interpolation never divides by zero. The trail must not be empty, which Check
    // asserts first.
    const auto next = std::ranges::find_if(trail, [z](Vec3 coin) { return coin.z >= z; });
    if (next == trail.begin()) return {next->x, kBelowCoin, z};
    if (next == trail.end()) return {trail.back().x, kBelowCoin, z};
    return Lerp(next[-1], *next, InverseLerp(next[-1].z, next->z, z));
  }

  static bool ShareALane(const Hazard& a, const Hazard& b) { return std::abs(a.x - b.x) < (a.size.x + b.size.x) / 2; }

  static void Check(SceneObject& pattern) {
    const std::vector<Vec3> trail = CoinTrail(pattern);
    ASSERT_FALSE(trail.empty());
    for (std::size_t i = 1; i < trail.size(); ++i) {
      const Vec3 step = trail[i] - trail[i - 1];
      // Coins 2 units apart along the road may differ by 0.225 * 2 + 0.15 = 0.6 sideways.
      EXPECT_LE(std::abs(step.x), kSteepestSwerve * step.z + kZigZagWidth) << "too sharp a turn at z " << trail[i].z;
    }

    std::vector<Hazard> hazards;
    for (const auto& slot : pattern.GetAllInChildren<Obstacle>()) hazards.push_back(HazardOf(*slot));
    constexpr float kProbeStep = 0.2f;
    for (const Hazard& hazard : hazards) {
      const int probes = static_cast<int>((hazard.farZ - hazard.nearZ) / kProbeStep);
      for (int probe = 0; probe <= probes; ++probe) {
        const float z = hazard.nearZ + static_cast<float>(probe) * kProbeStep;
        const Vec3 hero = LineAt(trail, z);
        // The hero passes either beside the box, with room to spare, or with his underside above
        // its height. A failed assertion leaves only this Check, so the other patterns are still
        // examined.
        ASSERT_TRUE(std::abs(hero.x - hazard.x) > hazard.size.x / 2 + kSideRoom || hero.y - kBelowCoin > hazard.size.y)
            << "the coins lead into the " << hazard.name << " at z " << z;
      }
      for (const Hazard& other : hazards) {
        // A hazard is also compared with itself, but cannot both move and stand still.
        EXPECT_FALSE(hazard.moves && !other.moves && ShareALane(hazard, other))
            << "the " << hazard.name << " drives into the " << other.name;
      }
    }
  }
};

TEST_F(PatternLayout, EveryRatingHasEightPatternsWhoseCoinsLeadPastAllTheirObstacles) {
  BeginRun();
  for (const Ref<SceneObject>& rating : Named("IslandPatterns").Children()) {
    // The count comes before the inner loop, because that loop takes each pattern out of its list.
    EXPECT_GE(rating->ChildCount(), 8) << rating->Name();
    for (const Ref<SceneObject>& pattern : rating->Children()) {
      SCOPED_TRACE(pattern->Path());
      pattern->SetParent(nullptr);
      Check(*pattern);
      pattern->Get<ObstaclePattern>()->ResetPattern(true);
    }
  }
}

}  // namespace
}  // namespace dravik
