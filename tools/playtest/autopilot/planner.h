#pragma once

#include <bitset>
#include <span>
#include <vector>

#include "sight.h"

namespace playtest {

/// How the hero moves sideways, and where he is.
struct Steering {
  float x = 0;
  /// Units a second: now, and in the end with a key held.
  float speed = 0, topSpeed = 0;
  /// How fast his speed follows the keys.
  float rate = 1;
  float left = 0, right = 0;

  /// The key, -1 or 1, that makes him coast to a stop at `target`; 0 when he will.
  int KeyToward(float target) const;
  void Advance(int key, float seconds);
};

enum class Air { None, FirstJump, SecondJump };

struct Rider {
  Steering steering;
  Air air = Air::None;
  float airTime = 0;
  /// His volume when he is on the ground at x 0.
  engine::Extent body;
};

struct Plan {
  float target = 0;
  bool jumpsNow = false;
};

/// Tries many ways through the next moments, each a pair of places to steer to and a time to jump, and takes the one
/// with the fewest hits and the most coins.
class Planner {
 public:
  static constexpr float kStep = 0.04f;

  Plan Choose(const Rider& rider, std::span<const Thing> things, float lastTarget);

 private:
  static constexpr int kSteps = 42;

  using Steps = std::bitset<kSteps>;
  using Track = std::array<float, kSteps>;

  /// A thing with some room around it, and what it costs to come into that room.
  struct Encounter {
    const Thing* thing;
    float margin, cost;
    /// The steps in which it is level with the hero.
    int first, last;
  };

  struct Jump {
    int step;
    /// For each encounter, the steps in which he is at its height.
    std::vector<Steps> atHeight;
  };

  void FindEncounters(const Rider& rider, std::span<const Thing> things);
  void FindJumps(const Rider& rider);
  void Overlaps(const Rider& rider, const Track& track, int axis, std::vector<Steps>& overlaps) const;
  /// The cost of the best jump along the way in `inLine`, and that jump's step.
  std::pair<float, int> BestJump() const;

  std::vector<Encounter> encounters;
  std::vector<Jump> jumps;
  /// For each encounter, the steps in which he is in line with it.
  std::vector<Steps> inLine;
};

}  // namespace playtest
