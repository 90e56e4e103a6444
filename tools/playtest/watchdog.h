#pragma once

#include <vector>

namespace playtest {

/// Notices the states that no input leads out of, by their lasting longer than they ever should.
class Watchdog {
 public:
  Watchdog();

  /// Call after each frame with its length. Throws a `Failure` that names the state.
  void Check(double seconds);

 private:
  double unchecked = 0;
  /// For each state, how long it has lasted.
  std::vector<double> durations;
};

}  // namespace playtest
