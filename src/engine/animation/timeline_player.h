#pragma once

#include "engine/animation/rig.h"
#include "engine/animation/timeline.h"
#include "engine/content/asset.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays a timeline once, in game time, on the objects below it. They keep their last pose when it stops.
class TimelinePlayer final : public Component {
 public:
  static void Describe(Type<TimelinePlayer>& type);

  /// From the beginning.
  void Play();
  /// Ends it early; `stopped` is raised as at its end.
  void Stop();
  bool IsPlaying() const { return playing; }

  void CheckContent() const override;

  Event<> stopped;

 private:
  friend class Animations;

  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void Step();
  Rig BindClips() const;

  Asset<Timeline> timeline;
  Rig rig;
  Rig::Pose pose;
  double clock = 0;
  bool playing = false;
};

}  // namespace engine
