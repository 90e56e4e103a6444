#pragma once

#include <vector>

#include "engine/animation/channel.h"

namespace engine {

/// Clips tied to the objects of one tree. Only binding allocates.
class Rig {
 public:
  /// How far a channel is from rest, and a bit for each axis that is keyed.
  struct Offset {
    Vec4 value{0};
    unsigned axes = 0;
  };
  using Pose = std::vector<Offset>;

  /// Finds a path's first name among the children of `base`, or else further down. Fails at `source` without a match.
  static SceneObject& Resolve(SceneObject& base, const std::string& path, const Node& source);

  /// Clips are numbered in the order they are bound. They must outlive the rig.
  void Bind(const AnimationClip& clip, SceneObject& base);
  /// Once all clips are bound.
  Pose RestPose() const { return Pose(channels.size()); }

  /// Adds the clip, as it is `clock` seconds after its start, to `pose`.
  void Sample(int clip, double clock, float weight, Pose& pose) const;
  /// Pulls `pose` back toward `earlier` by the share `remaining`.
  void Fade(const Pose& earlier, float remaining, Pose& pose) const;
  void Stack(const Pose& layer, Pose& pose) const;
  void Apply(const Pose& pose);
  void ReturnToRest();

  /// Raises the clip's events that lie after `from` and no later than `to`.
  void RaiseEvents(int clip, double from, double to) const;

 private:
  struct BoundTrack {
    int channel = 0;
    Vec4 neutral{0};
  };
  struct BoundClip {
    const AnimationClip* clip = nullptr;
    std::vector<BoundTrack> tracks;
    std::vector<Ref<SceneObject>> eventTargets;
  };

  std::vector<Channel> channels;
  std::vector<BoundClip> clips;
};

/// A clock's reading before the first step, so that events at time 0 lie after it.
inline constexpr double kBeforeStart = -1e-6;

}  // namespace engine
