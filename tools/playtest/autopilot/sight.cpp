/*
 * Turns the engine's volumes into the things the planner weighs. Look drops what is behind the
 * hero, out of reach, worthless or untouchable, then works out velocities by comparing centres
 * with those of the previous look. `seen` and `seenBefore` swap roles at each call, and the
 * returned span is good only until the next one, which refills `things`.
 */
#include "sight.h"

#include "core/gstrings.h"
#include "engine/physics/physics.h"
#include "hero/powers/collectables.h"
#include "hero/powers/move_to_player.h"
#include "world/traffic/activators.h"

namespace playtest {

using namespace dravik;

namespace {

constexpr float kReach = 70;
constexpr float kPickUpWorth = 12;
/// A missile may turn after the hero, so its whole width of road is best jumped.
constexpr float kMissileRisk = -80;
constexpr Vec3 kMissileSwerve{3, 0.03f, 0};
/// An obstacle that springs may be far taller when it arrives than it looks now.
constexpr float kSprungHeight = 0.8f;

bool IsHazard(SceneObject& object) {
  const SceneObject& root = object.Root();
  if (object.HasTag("Dodge") || object.HasTag("Activator")) return false;
  return object.HasTag(GStrings::Obstacle) || root.HasTag(GStrings::Obstacle) || root.HasTag(GStrings::EnemyBullet);
}

float Worth(const SceneObject& object) {
  if (!object.Get<MoveToPlayer>()) return 0;
  return object.Get<CoinCollectable>() ? 1 : kPickUpWorth;
}

}  // namespace

std::span<const Thing> Sight::Look(const Volume& hero, float roadSpeed) {
  const float elapsed = static_cast<float>(Time::Now() - std::exchange(lastLook, Time::Now()));
  const Extent own = hero.WorldShape().Around();
  seen.swap(seenBefore);
  seen.clear();
  things.clear();

  Volume::All().ForEach([&](Volume& volume) {
    const Shape shape = volume.WorldShape();
    Thing thing{shape.Around(), {0, 0, -roadSpeed}};
    if (thing.extent.max.z < own.min.z || thing.extent.min.z > kReach) return;
    if (!IsHazard(volume.Object())) {
      thing.worth = Worth(volume.Object());
      // Worth 0 would mark the thing as a hazard, so what is neither hazard nor prize must be left
      // out here.
      if (thing.worth == 0) return;
    }
    if (!Physics::MayTouch(hero, volume)) return;

    const bool flies = volume.Object().Root().HasTag(GStrings::EnemyBullet);
    seen.push_back({volume.Visit(), shape.center});
    // The binary search needs `seenBefore` in ascending order of visits, which holds only while
    // the volumes are walked in that order.
    const auto before = std::ranges::lower_bound(seenBefore, volume.Visit(), {}, &Sighting::visit);
    // A volume first seen now keeps the road's speed. So do all of them when no time has passed
    // since the last look, as the division below would be by zero.
    if (elapsed > 0 && before != seenBefore.end() && before->visit == volume.Visit()) {
      const Vec3 measured = (shape.center - before->center) / elapsed;
      // Only missiles keep to their course across the road.
      thing.velocity = flies ? measured : Vec3(0, 0, measured.z);
    }
    if (volume.Object().GetInParents<ObstacleAnimator>()) thing.extent.max.y = kSprungHeight;
    things.push_back(thing);
    if (flies) {
      const Extent swath{thing.extent.min - kMissileSwerve, thing.extent.max + kMissileSwerve};
      things.push_back({swath, thing.velocity, kMissileRisk});
    }
  });
  return things;
}

}  // namespace playtest
