/*
 * Takes one tree of objects through the layers of a state machine. Advance moves each layer's
 * clock and raises the events it passes; Show then takes at most one transition a layer, samples
 * the layers and stacks them in order into one pose for the rig. Layers have their own state,
 * clock and fade but share the parameters.
 */
#include "engine/animation/machine_runner.h"

#include <algorithm>
#include <utility>

#include "engine/time/time.h"

namespace engine {

MachineRunner::MachineRunner(const StateMachine& machine, SceneObject& root, float offset)
    : machine(machine), offset(offset), values(machine.parameters.size()), valuesBeforeTransitions(values) {
  // Clips are bound in the machine's order, so a motion's clip index is also the rig's. Poses hold
  // an offset for each channel, so they can only be made once all clips are bound.
  for (const AnimationClip& clip : machine.clips) rig.Bind(clip, root);
  total = rig.RestPose();
  for (const StateMachine::Layer& graph : machine.layers) {
    layers.push_back({.graph = &graph, .pose = total, .fadingFrom = total});
  }
  Reset();
}

void MachineRunner::Layer::Enter(int next, float fadeSeconds) {
  state = next;
  clock = 0;
  // RaiseEvents leaves out the start of its interval, so a mark at 0 would lose the events at time
  // 0.
  eventsRaisedUpTo = kBeforeStart;
  fade = fadeLeft = fadeSeconds;
  fadingFrom = pose;
}

bool MachineRunner::Play(std::string_view state) {
  for (Layer& layer : layers) {
    // The first layer that knows the state takes it, and the others go on as they were.
    if (const std::optional<int> index = layer.graph->FindState(state)) {
      layer.Enter(*index, 0);
      return true;
    }
  }
  return false;
}

bool MachineRunner::IsInState(std::string_view state) const {
  // A layer without that state gives an empty optional, which equals no index.
  return std::ranges::any_of(layers, [&](const Layer& layer) { return layer.graph->FindState(state) == layer.state; });
}

void MachineRunner::Reset() {
  std::ranges::fill(values, 0);
  for (Layer& layer : layers) {
    layer.Enter(0, 0);
    layer.clock += offset;
    // The mark moves along with the clock, so events before the offset are not raised in a burst.
    layer.eventsRaisedUpTo += offset;
  }
  rig.ReturnToRest();
}

void MachineRunner::Advance(float seconds) {
  for (Layer& layer : layers) {
    layer.clock += seconds * layer.State().speed;
    // Fades run in plain seconds; the state's speed only affects its clock.
    layer.fadeLeft = std::max(0.f, layer.fadeLeft - seconds);
    const Mix mix = MixOf(layer.State());
    // As forgiving as the exit times, or a state could be left just short of its last event.
    const double reached = layer.clock + kClockTolerance;
    // The old mark becomes the start and `reached` the next mark, so successive intervals neither
    // overlap nor leave gaps. Of two blended clips only the one with the larger share raises
    // events, and the first at an even split.
    rig.RaiseEvents(mix.share > 0.5f ? mix.second : mix.first, std::exchange(layer.eventsRaisedUpTo, reached), reached);
  }
}

void MachineRunner::Show() {
  // Conditions read this copy, so a trigger used up by one layer still counts for the layers after
  // it in the same frame.
  valuesBeforeTransitions = values;
  std::ranges::fill(total, Rig::Offset{});
  for (Layer& layer : layers) {
    TakeTransition(layer);
    Sample(layer);
    rig.Stack(layer.pose, total);
  }
  rig.Apply(total);
}

// Expects at least one motion, sorted by position. Motions at 0, 1 and 3 with a parameter of 2
// give the second and third clips with a share of 0.5; beyond either end the outermost clip plays
// alone.
MachineRunner::Mix MachineRunner::MixOf(const StateMachine::State& state) const {
  const std::vector<StateMachine::Motion>& motions = state.motions;
  const float position = state.blendParameter ? values[*state.blendParameter] : 0;
  const auto above = std::ranges::upper_bound(motions, position, {}, &StateMachine::Motion::position);
  if (above == motions.begin()) return {.first = above->clip};
  const auto below = above - 1;
  if (above == motions.end()) return {.first = below->clip};
  return {below->clip, above->clip, InverseLerp(below->position, above->position, position)};
}

bool MachineRunner::Holds(const StateMachine::Transition& transition, const Layer& layer) const {
  if (transition.from == StateMachine::kAnyState) {
    // Otherwise a lasting condition would restart the state on every frame. A trigger is used up
    // when taken, so it may restart it.
    if (transition.to == layer.state && !transition.needsTrigger) return false;
  } else if (transition.from != layer.state) {
    return false;
  }
  // The exit time counts in lengths of the state: 0.5 in a state of 2 seconds is reached at 1
  // second. The clock does not wrap, so it stays reached in later rounds.
  return HasReached(layer.clock, transition.exitTime * layer.State().length) &&
         std::ranges::all_of(transition.conditions, [&](const StateMachine::Condition& condition) {
           const float value = valuesBeforeTransitions[condition.parameter];
           return condition.above ? value > condition.limit : value < condition.limit;
         });
}

void MachineRunner::TakeTransition(Layer& layer) {
  // The order of the transitions is their priority, as the first that holds ends the search.
  for (const StateMachine::Transition& transition : layer.graph->transitions) {
    if (!Holds(transition, layer)) continue;
    for (const StateMachine::Condition& condition : transition.conditions) {
      if (machine.parameters[condition.parameter].kind == StateMachine::Kind::Trigger) values[condition.parameter] = 0;
    }
    // The state may be left before it was ever shown, and the fade needs its pose.
    Sample(layer);
    layer.Enter(transition.to, transition.fade);
    return;
  }
}

void MachineRunner::Sample(Layer& layer) const {
  std::ranges::fill(layer.pose, Rig::Offset{});
  const Mix mix = MixOf(layer.State());
  rig.Sample(mix.first, layer.clock, 1 - mix.share, layer.pose);
  if (mix.share > 0) rig.Sample(mix.second, layer.clock, mix.share, layer.pose);
  // The ratio falls from 1 to 0 while the earlier pose fades out. Time left implies a fade above
  // 0, so the division holds.
  if (layer.fadeLeft > 0) rig.Fade(layer.fadingFrom, Eased(Ease::InOutSine, layer.fadeLeft / layer.fade), layer.pose);
}

}  // namespace engine
