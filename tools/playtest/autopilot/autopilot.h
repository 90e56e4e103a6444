#pragma once

#include <optional>

#include "engine/input/key.h"
#include "planner.h"
#include "sight.h"

namespace dravik {
class PlayerControl;
}

namespace playtest {

/// Plays a run with the keys, as a player would: it looks at what lies ahead, steers and jumps.
class Autopilot {
 public:
  /// Lets go of its keys.
  ~Autopilot();

  /// Gives the input for the next frame.
  void Drive();

 private:
  std::optional<engine::Key> HintedKey() const;
  void FollowJump();
  Steering SteeringOf(const dravik::PlayerControl& player) const;
  void Replan(dravik::PlayerControl& player);
  void Hold(std::optional<engine::Key> key);
  static void Tap(engine::Key key);

  Sight sight;
  Planner planner;
  double nextPlan = 0;
  float target = 0;
  Air air = Air::None;
  double airSince = 0;
  std::optional<engine::Key> held;
  int heldFrames = 0;
};

}  // namespace playtest
