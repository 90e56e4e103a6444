#pragma once

#include <vector>

#include "engine/animation/animation_clip.h"

namespace engine {

/// A cutscene: clips placed on one clock. The first is the timeline's own tracks and events.
struct Timeline {
  static constexpr const char* kFolder = "animations";

  struct Placement {
    AnimationClip clip;
    /// The object that it plays on, from `start` until `end`.
    std::string path;
    float start = 0;
    float end = 0;
    Node source;
  };

  explicit Timeline(const Node& entry);

  std::vector<Placement> placements;
  float length = 0;
};

}  // namespace engine
