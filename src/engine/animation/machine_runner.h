#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/rig.h"
#include "engine/animation/state_machine.h"

namespace engine {

/// One tree of objects going through a state machine. Only its construction allocates.
class MachineRunner {
 public:
  /// The default states begin `offset` seconds in.
  MachineRunner(const StateMachine& machine, SceneObject& root, float offset);

  float& Value(int parameter) { return values[parameter]; }
  /// False when no layer has that state.
  bool Play(std::string_view state);
  bool IsInState(std::string_view state) const;
  const StateMachine::State& BaseState() const { return layers.front().State(); }
  /// Default states, parameters at zero, objects at rest.
  void Reset();

  /// Moves the clocks on and raises the events that they pass.
  void Advance(float seconds);
  /// Takes the transitions that hold and poses the objects.
  void Show();

 private:
  struct Layer {
    const StateMachine::State& State() const { return graph->states[state]; }
    void Enter(int next, float fadeSeconds);

    const StateMachine::Layer* graph = nullptr;
    int state = 0;
    double clock = 0;
    double eventsRaisedUpTo = kBeforeStart;
    float fade = 0;
    float fadeLeft = 0;
    /// A cross-fade starts from the pose last shown, so it may interrupt another.
    Rig::Pose pose, fadingFrom;
  };

  /// Two clips of a state, and the second one's share.
  struct Mix {
    int first = 0;
    int second = 0;
    float share = 0;
  };

  Mix MixOf(const StateMachine::State& state) const;
  bool Holds(const StateMachine::Transition& transition, const Layer& layer) const;
  void TakeTransition(Layer& layer);
  void Sample(Layer& layer) const;

  const StateMachine& machine;
  float offset;
  Rig rig;
  std::vector<float> values, valuesBeforeTransitions;
  std::vector<Layer> layers;
  Rig::Pose total;
};

}  // namespace engine
