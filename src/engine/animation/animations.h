#pragma once

#include "engine/scene/active_list.h"

namespace engine {

class Animator;
class TimelinePlayer;

/// Steps the enabled timeline players and animators.
class Animations {
 public:
  static void Step();

 private:
  friend class Animator;
  friend class TimelinePlayer;

  static inline ActiveList<Animator> animators;
  static inline ActiveList<TimelinePlayer> timelinePlayers;
};

}  // namespace engine
