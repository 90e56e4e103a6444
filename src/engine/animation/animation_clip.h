#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/curve.h"

namespace engine {

/// Tracks and events that name what they act on. A Rig ties them to objects.
struct AnimationClip {
  static constexpr int kAllAxes = -1;

  struct Track {
    std::string path;
    /// The component's class; empty for the transform, or for whichever component has the member.
    std::string component;
    std::string member;
    int axis = kAllAxes;
    bool addsToRest = false;
    Curve curve;
    Node source;
  };

  struct Event {
    float time = 0;
    std::string path;
    std::string method;
    Node source;
  };

  /// Reads a clip written in place or named. `ownersKeys` are keys of the map that are not the clip's.
  static AnimationClip Read(const Node& node, bool loopsByDefault,
                            const std::vector<std::string_view>& ownersKeys = {});

  /// Where in the keys the clip is, `clock` seconds after its start.
  float KeyTime(double clock) const;

  std::vector<Track> tracks;
  std::vector<Event> events;
  float length = 0;
  bool loops = false;
};

/// The entry of content/animations that `node` names, or `node` itself when it is written in place.
Node AnimationEntry(const Node& node);

/// Each name of a list such as "ArmL, ArmR".
std::vector<std::string> SplitNames(std::string_view names);

}  // namespace engine
