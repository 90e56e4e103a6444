#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace engine {

/// What an Animator plays: parameters, and layers of states joined by transitions.
struct StateMachine {
  static constexpr const char* kFolder = "animations";
  static constexpr int kAnyState = -1;

  enum class Kind { Bool, Float, Trigger };

  struct Parameter {
    std::string name;
    Kind kind = Kind::Bool;
  };

  /// Flags are kept as 0 and 1, so that every condition is a comparison.
  struct Condition {
    int parameter = 0;
    bool above = true;
    float limit = 0.5f;
  };

  struct Transition {
    int from = kAnyState;
    int to = 0;
    std::vector<Condition> conditions;
    /// In lengths of the state that is left.
    float exitTime = 0;
    float fade = 0;
    bool needsTrigger = false;
  };

  /// One of a state's clips, at full weight when the blend parameter equals `position`.
  struct Motion {
    float position = 0;
    int clip = 0;
  };

  struct State {
    std::string name;
    std::vector<Motion> motions;
    std::optional<int> blendParameter;
    float speed = 1;
    float length = 0;
  };

  struct Layer {
    std::string name;
    std::vector<State> states;
    std::vector<Transition> transitions;

    std::optional<int> FindState(std::string_view stateName) const;
  };

  /// Reads a machine or a lone clip.
  explicit StateMachine(const Node& entry);

  std::optional<int> FindParameter(std::string_view name) const;

  std::vector<Parameter> parameters;
  std::vector<Layer> layers;
  std::vector<AnimationClip> clips;
};

}  // namespace engine
