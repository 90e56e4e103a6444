/*
 * Reads a timeline into placements on one clock, its own tracks first, and cuts each one off where
 * the next on the same object starts.
 */
#include "engine/animation/timeline.h"

#include <algorithm>
#include <limits>

namespace engine {

Timeline::Timeline(const Node& entry) {
  constexpr float kNever = std::numeric_limits<float>::infinity();
  placements.push_back({AnimationClip::Read(entry, false, {"clips"}), "", 0, kNever, entry});
  for (const Node& placed : entry["clips"].Items()) {
    placed.AllowKeys({"at", "on", "clip"});
    Placement next{AnimationClip::Read(placed.Require("clip"), false), placed.Require("on").Text(),
                   placed.Get("at", 0.f), kNever, placed};
    for (Placement& earlier : placements) {
      if (earlier.path != next.path) continue;
      if (next.start <= earlier.start) placed.Fail("the clips on one object must be in order of time");
      // With clips at 0 and 2 on one path, the first ends at 2 and the second stays open.
      earlier.end = std::min(earlier.end, next.start);
    }
    placements.push_back(std::move(next));
  }
  for (const Placement& placement : placements) length = std::max(length, placement.start + placement.clip.length);
  // A written "length" replaces the computed one, even when it is shorter.
  length = entry.Get("length", length);
}

}  // namespace engine
