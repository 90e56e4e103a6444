/*
 * Finds the next move by simulation: the hero's sideways path is stepped forward 42 times by 0.04
 * s, about 1.7 s, for many steering choices, and each path is priced against what is coming.
 * Choose first has the things turned into encounters, then the heights of each possible jump
 * worked out, and then loops over steering. Overlaps turns a track into step bits per encounter,
 * and BestJump combines the sideways bits with the height bits. Both sets share the index of
 * `encounters`, so that list must not change in between.
 */
#include "planner.h"

#include <limits>

namespace playtest {

using namespace engine;

namespace {

constexpr float kTargetTolerance = 0.05f;
constexpr int kPlaces = 9;
/// The steps at which he may head for his second place.
constexpr int kTurnSteps[] = {10, 22};
constexpr int kLatestJumpStep = 24;
constexpr int kNoJump = 1000;

// The costs, in coins.
constexpr float kHitCost = 400;
constexpr float kCloseShaveCost = 15;
constexpr float kJumpCost = 0.7f;
constexpr float kDitherCost = 0.25f;
constexpr float kOffCentreCost = 0.15f;
/// What lies a step further counts this much less: there is still time to think again.
constexpr float kDiscount = 0.975f;

constexpr float kHitMargin = 0.02f;
constexpr float kCloseShaveMargin = 0.09f;
constexpr float kPrizeMargin = -0.06f;

/// The rise and fall of the hero's two jump animations.
struct Arc {
  float start, top, topTime, length;

  // The drop from the top grows with the square of the time away from it. The first jump at 0.175
  // s is halfway to its top in time, so fromTop is 0.5 and the height is Lerp(0.5, 0, 0.25) =
  // 0.375. Outside the arc the height is 0.
  float HeightAt(float time) const {
    if (time < 0 || time >= length) return 0;
    const bool rises = time < topTime;
    const float fromTop = rises ? 1 - time / topTime : (time - topTime) / (length - topTime);
    return Lerp(top, rises ? start : 0, fromTop * fromTop);
  }
};

constexpr Arc kFirstJump{0, 0.5f, 0.35f, 0.7f};
constexpr Arc kSecondJump{0.45f, 0.85f, 0.3f, 0.75f};

}  // namespace

int Steering::KeyToward(float target) const {
  // With no key held his speed dies away at `rate`, so he still coasts about speed / rate: 0.5
  // units at speed 2 and rate 4.
  const float miss = target - (x + speed / rate);
  return std::abs(miss) < kTargetTolerance + topSpeed * Planner::kStep / 4 ? 0 : miss < 0 ? -1 : 1;
}

void Steering::Advance(int key, float seconds) {
  speed = Lerp(speed, static_cast<float>(key) * topSpeed, rate * seconds);
  x = glm::clamp(x + speed * seconds, left, right);
}

Plan Planner::Choose(const Rider& rider, std::span<const Thing> things, float lastTarget) {
  FindEncounters(rider, things);
  if (encounters.empty()) return {};
  // Heights do not depend on steering, so one set serves all 162 ways tried below.
  FindJumps(rider);

  const auto place = [&](int index) {
    return Lerp(rider.steering.left, rider.steering.right, static_cast<float>(index) / (kPlaces - 1));
  };
  Plan best;
  float bestCost = std::numeric_limits<float>::max();
  for (int first = 0; first < kPlaces; ++first) {
    for (int second = 0; second < kPlaces; ++second) {
      for (const int turnStep : kTurnSteps) {
        Steering steering = rider.steering;
        Track track;
        for (int step = 0; step < kSteps; ++step) {
          track[step] = steering.x;
          steering.Advance(steering.KeyToward(place(step < turnStep ? first : second)), kStep);
        }
        Overlaps(rider, track, 0, inLine);
        auto [cost, jumpStep] = BestJump();
        cost += kDitherCost * std::abs(place(first) - lastTarget) + kOffCentreCost * std::abs(steering.x);
        if (cost >= bestCost) continue;
        bestCost = cost;
        // Only the start of the way is handed back: its first place, and a jump if that falls on
        // step 0. The turn to the second place just helps to price it.
        best = {place(first), jumpStep == 0};
      }
    }
  }
  return best;
}

void Planner::FindEncounters(const Rider& rider, std::span<const Thing> things) {
  encounters.clear();
  for (const Thing& thing : things) {
    const float approach = -thing.velocity.z * kStep;
    if (approach <= 0) continue;
    // Counted in steps. At 10 units a second a thing nears by 0.4 a step, so one whose front is 8
    // units ahead of his arrives at step 20.
    const float arrives = (thing.extent.min.z - rider.body.max.z) / approach;
    const float leaves = (thing.extent.max.z - rider.body.min.z) / approach;
    if (arrives >= kSteps - 1) continue;

    const int first = static_cast<int>(std::max(arrives, 0.f));
    const int last = static_cast<int>(std::clamp(std::ceil(leaves), 0.f, kSteps - 1.f));
    const float weight = std::pow(kDiscount, static_cast<float>(first));
    if (thing.IsHazard()) {
      // A hazard is entered twice. The second room is wider and lasts up to a step longer at both
      // ends, so a hit costs 400 and 15, a near miss 15 alone, before the discount.
      encounters.push_back({&thing, kHitMargin, kHitCost * weight, first, last});
      encounters.push_back({&thing, kCloseShaveMargin, kCloseShaveCost * weight, std::max(first - 1, 0),
                            std::min(last + 1, kSteps - 1)});
    } else {
      encounters.push_back({&thing, thing.worth > 0 ? kPrizeMargin : kHitMargin, -thing.worth * weight, first, last});
    }
  }
}

// Latest first, so that among equals he waits.
void Planner::FindJumps(const Rider& rider) {
  const Arc* present = rider.air == Air::None ? nullptr : rider.air == Air::FirstJump ? &kFirstJump : &kSecondJump;
  const float landsIn = present ? present->length - rider.airTime : 0;
  std::size_t count = 0;
  // Goes from 1000 straight to 24 and then down to 0. Not jumping is kept in every case, as its
  // time lies past any landing, so BestJump has at least one entry.
  for (int jumpStep = kNoJump; jumpStep >= 0; jumpStep = std::min(jumpStep - 1, kLatestJumpStep)) {
    const float jumpTime = static_cast<float>(jumpStep) * kStep;
    // A jump that starts before he lands is his second, and none can follow that one; from the
    // landing on it is a first jump again.
    const bool fromTheAir = jumpTime < landsIn;
    if (fromTheAir && rider.air == Air::SecondJump) continue;

    Track heights;
    for (int step = 0; step < kSteps; ++step) {
      const float time = static_cast<float>(step) * kStep;
      if (step > jumpStep) {
        heights[step] = (fromTheAir ? kSecondJump : kFirstJump).HeightAt(time - jumpTime - kStep / 2);
      } else {
        heights[step] = present ? present->HeightAt(rider.airTime + time) : 0;
      }
    }
    if (count == jumps.size()) jumps.emplace_back();
    jumps[count].step = jumpStep;
    Overlaps(rider, heights, 1, jumps[count++].atHeight);
  }
  jumps.resize(count);
}

void Planner::Overlaps(const Rider& rider, const Track& track, int axis, std::vector<Steps>& overlaps) const {
  overlaps.assign(encounters.size(), {});
  for (std::size_t i = 0; i < encounters.size(); ++i) {
    const auto& [thing, margin, cost, first, last] = encounters[i];
    // Bounds for his offset from where `body` is measured. With a thing from 1 to 2, a body from
    // -0.3 to 0.3 and a margin of 0.02, he overlaps between 0.68 and 2.32.
    const float low = thing->extent.min[axis] - margin - rider.body.max[axis];
    const float high = thing->extent.max[axis] + margin - rider.body.min[axis];
    const float drift = thing->velocity[axis] * kStep;
    for (int step = first; step <= last; ++step) {
      const float relative = track[step] - drift * static_cast<float>(step);
      if (relative > low && relative < high) overlaps[i].set(step);
    }
  }
}

std::pair<float, int> Planner::BestJump() const {
  std::pair best(std::numeric_limits<float>::max(), kNoJump);
  for (const Jump& jump : jumps) {
    float cost = jump.step == kNoJump ? 0 : kJumpCost;
    for (std::size_t i = 0; i < encounters.size(); ++i) {
      // He must be in line and at its height in the same step. However many such steps there are,
      // the encounter is charged once.
      if ((inLine[i] & jump.atHeight[i]).any()) cost += encounters[i].cost;
    }
    if (cost < best.first) best = {cost, jump.step};
  }
  return best;
}

}  // namespace playtest
