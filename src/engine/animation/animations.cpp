#include "engine/animation/animations.h"

#include "engine/animation/animator.h"
#include "engine/animation/timeline_player.h"

namespace engine {

void Animations::Step() {
  // Timelines go first, so that what they switch on is posed by its own animator in the same frame.
  timelinePlayers.ForEach([](TimelinePlayer& player) { Guarded(player, [&] { player.Step(); }); });
  animators.ForEach([](Animator& animator) { Guarded(animator, [&] { animator.Step(); }); });
}

}  // namespace engine
