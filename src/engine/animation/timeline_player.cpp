/*
 * Plays the placements of a timeline through one rig, a step at a time. Each step moves the clock,
 * builds a fresh pose, applies it, raises the events passed, and stops once the length is reached.
 */
#include "engine/animation/timeline_player.h"

#include "engine/animation/animations.h"
#include "engine/scene/type.h"
#include "engine/time/time.h"

namespace engine {

void TimelinePlayer::Describe(Type<TimelinePlayer>& type) {
  type.Field("timeline", &TimelinePlayer::timeline)
      .Required()
      .Property("isPlaying", &TimelinePlayer::IsPlaying)
      .Method("Play", &TimelinePlayer::Play)
      .Method("Stop", &TimelinePlayer::Stop);
}

void TimelinePlayer::Play() {
  clock = kBeforeStart;
  playing = true;
}

void TimelinePlayer::Stop() {
  // The exchange makes `stopped` fire once per run, and not at all when nothing is playing.
  if (std::exchange(playing, false)) stopped.Raise();
}

// The rig is thrown away; binding is done only for the failures it reports.
void TimelinePlayer::CheckContent() const { BindClips(); }

Rig TimelinePlayer::BindClips() const {
  Rig bound;
  for (const Timeline::Placement& placement : timeline->placements) {
    // Bound in placement order, so that a placement's index is also its clip number in Step.
    bound.Bind(placement.clip, Rig::Resolve(Object(), placement.path, placement.source));
  }
  return bound;
}

void TimelinePlayer::OnCreated() {
  rig = BindClips();
  pose = rig.RestPose();
}

void TimelinePlayer::OnEnabled() { Animations::timelinePlayers.Add(*this); }

void TimelinePlayer::OnDisabled() { Animations::timelinePlayers.Remove(*this); }

void TimelinePlayer::Step() {
  if (!playing) return;
  const double before = clock;
  clock += Time::Delta();
  const bool ends = HasReached(clock, timeline->length);
  const double now = ends ? timeline->length : clock;

  std::ranges::fill(pose, Rig::Offset{});
  const int count = static_cast<int>(timeline->placements.size());
  for (int i = 0; i < count; ++i) {
    const Timeline::Placement& placed = timeline->placements[i];
    // The clock can still be just below 0 if no time has passed, and a placement at 0 must show
    // even then.
    if (std::max(now, 0.0) >= placed.start && now < placed.end) rig.Sample(i, now - placed.start, 1, pose);
  }
  // Posed first, so that a sound can start in the frame in which its object appears.
  rig.Apply(pose);
  for (int i = 0; i < count; ++i) {
    const Timeline::Placement& placed = timeline->placements[i];
    // A placement cut off at 2 raises nothing once `before` is past 2, as the range is then empty.
    rig.RaiseEvents(i, before - placed.start, std::min<double>(now, placed.end) - placed.start);
  }
  if (ends) Stop();
}

}  // namespace engine
