/*
 * Turns a content entry into the parameters, layers and clips of a StateMachine. The constructor
 * drives one Reader: parameters first, then the base layer, then the further layers, because
 * states and conditions look parameters up by name and keep only the index. Within a layer, states
 * come before transitions for the same reason. The clips of all layers share one list, into which
 * motions index.
 */
#include "engine/animation/state_machine.h"

#include <algorithm>

#include "engine/base/text.h"

namespace engine {
namespace {

using Kind = StateMachine::Kind;

template <class Named>
std::optional<int> IndexOf(const std::vector<Named>& list, std::string_view name) {
  const auto found = std::ranges::find(list, name, &Named::name);
  if (found == list.end()) return std::nullopt;
  return static_cast<int>(found - list.begin());
}

template <class Named>
int RequireIndex(const std::vector<Named>& list, std::string_view name, std::string_view what, const Node& source) {
  if (const std::optional<int> index = IndexOf(list, name)) return *index;
  std::vector<std::string> known;
  known.reserve(list.size());
  for (const Named& entry : list) known.push_back(entry.name);
  // No value is left to return here, so the function counts on Fail not coming back.
  source.Fail(UnknownName(what, name, known));
}

/// Takes `keyword` and what follows it off the end of `text`, and returns what followed.
std::optional<std::string> TakeClause(std::string& text, std::string_view keyword) {
  // The last occurrence counts, so repeated calls peel clauses off from right to left. Without
  // one, `text` stays as it was.
  const std::size_t at = text.rfind(keyword);
  if (at == std::string::npos) return std::nullopt;
  std::string clause = text.substr(at + keyword.size());
  text.erase(at);
  return clause;
}

class Reader {
 public:
  explicit Reader(StateMachine& machine) : machine(machine) {}

  void ReadParameters(const Node& names, Kind kind) {
    for (const Node& name : names.Items()) {
      // The search covers every kind read so far, so a bool and a float cannot share a name.
      if (machine.FindParameter(name.Text())) name.Fail("there already is a parameter \"" + name.Text() + "\"");
      machine.parameters.push_back({name.Text(), kind});
    }
  }

  void ReadLayer(std::string name, const Node& node, float usualFade) {
    StateMachine::Layer layer;
    layer.name = std::move(name);
    // Without "states" the node itself is the layer's one state, which loops unless told otherwise
    // and has no transitions.
    if (!node["states"]) {
      layer.states.push_back(ReadState("Default", node, true));
    } else {
      for (const auto& [stateName, state] : node["states"].Entries()) {
        layer.states.push_back(ReadState(stateName, AnimationEntry(state), false));
      }
      if (layer.states.empty()) node.Fail("a machine needs a state");
      // Runs after all states are in, so a line may name a state written further down. The layer's
      // own "fade" wins over `usualFade`, and a fade clause on the line wins over both.
      for (const Node& line : node["transitions"].Items()) ReadTransitions(layer, line, node.Get("fade", usualFade));
    }
    machine.layers.push_back(std::move(layer));
  }

 private:
  StateMachine::State ReadState(std::string name, const Node& node, bool loopsByDefault) {
    StateMachine::State state;
    state.name = std::move(name);
    state.speed = node.Get("speed", state.speed);
    if (state.speed <= 0) node.Fail("a state's speed must be above 0");
    if (node["blend"]) {
      node.AllowKeys({"blend", "clips", "speed", "loop"});
      state.blendParameter = RequireIndex(machine.parameters, node["blend"].Text(), "parameter", node["blend"]);
      for (const auto& [label, clip] : node["clips"].Entries()) {
        // The key is the clip's place on the blend parameter and must rise strictly: 0, 2, 5
        // passes, while 0, 5, 2 or a second 2 fails.
        const auto position = clip.WithText(label).As<float>();
        if (!state.motions.empty() && position <= state.motions.back().position) clip.Fail("clips must be in order");
        AddMotion(state, position, AnimationClip::Read(clip, node.Get("loop", true)));
      }
      if (state.motions.empty()) node.Fail("a blend needs clips");
    } else if (node["clip"]) {
      node.AllowKeys({"clip", "speed", "loop"});
      AddMotion(state, 0, AnimationClip::Read(node["clip"], node.Get("loop", loopsByDefault)));
    } else {
      AddMotion(state, 0, AnimationClip::Read(node, loopsByDefault, {"speed"}));
    }
    return state;
  }

  void AddMotion(StateMachine::State& state, float position, AnimationClip clip) {
    state.length = std::max(state.length, clip.length);
    // The size before the push is the index that the clip is about to get, so this has to come
    // before the clip is added.
    state.motions.push_back({position, static_cast<int>(machine.clips.size())});
    machine.clips.push_back(std::move(clip));
  }

  /// Reads "FROM, FROM -> TO if CONDITION and CONDITION at TIME fade SECONDS" from its end.
  void ReadTransitions(StateMachine::Layer& layer, const Node& line, float usualFade) const {
    // Clauses must come off in the reverse of their written order, or one would swallow the next.
    // "Idle, Walk -> Run if speed > 2 and armed at 0.8 fade 0.2" gives up fade 0.2, exit time 0.8,
    // the conditions "armed" and "speed > 2", then the target Run, which leaves "Idle, Walk".
    std::string text = line.Text();
    StateMachine::Transition transition;
    const std::optional<std::string> fade = TakeClause(text, " fade ");
    transition.fade = fade ? line.WithText(*fade).As<float>() : usualFade;
    const std::optional<std::string> exitTime = TakeClause(text, " at ");
    // "end" is one full length of the state that is left.
    if (exitTime) transition.exitTime = *exitTime == "end" ? 1 : line.WithText(*exitTime).As<float>();
    if (std::optional<std::string> conditions = TakeClause(text, " if ")) {
      while (const auto last = TakeClause(*conditions, " and ")) AddCondition(transition, *last, line);
      // What remains once no " and " is left is the first condition written, so conditions are
      // stored last to first.
      AddCondition(transition, *conditions, line);
    }
    const std::optional<std::string> target = TakeClause(text, " -> ");
    if (!target || (!exitTime && transition.conditions.empty())) {
      line.Fail("expected \"FROM -> TO\" with \"if CONDITION\", \"at TIME\" or both, then perhaps \"fade SECONDS\"");
    }
    transition.to = RequireIndex(layer.states, *target, "state", line);
    // Each source gets its own copy with the same target, conditions and times: "Idle, Walk ->
    // Run" adds two transitions. "any" is taken as the wildcard before states are searched.
    for (const std::string& from : SplitNames(text)) {
      transition.from = from == "any" ? StateMachine::kAnyState : RequireIndex(layer.states, from, "state", line);
      layer.transitions.push_back(transition);
    }
  }

  void AddCondition(StateMachine::Transition& transition, std::string text, const Node& line) const {
    StateMachine::Condition condition;
    // "speed < 2" becomes below 2 and "speed > 2" above 2. A bare flag keeps the default limit of
    // 0.5, so 1 passes and 0 does not; "not " turns that round. "not " is looked for only without
    // a comparison, so in "not speed < 2" it stays part of the parameter's name.
    std::optional<std::string> limit = TakeClause(text, " < ");
    condition.above = !limit;
    if (!limit) limit = TakeClause(text, " > ");
    if (limit) {
      condition.limit = line.WithText(*limit).As<float>();
    } else if (constexpr std::string_view kNot = "not "; text.starts_with(kNot)) {
      condition.above = false;
      text.erase(0, kNot.size());
    }
    condition.parameter = RequireIndex(machine.parameters, text, "parameter", line);
    const Kind kind = machine.parameters[condition.parameter].kind;
    if ((kind == Kind::Float) != limit.has_value()) line.Fail("floats, and only they, are compared with < or >");
    // Only a trigger that must be set counts; "not" before a trigger leaves this as it was.
    transition.needsTrigger |= kind == Kind::Trigger && condition.above;
    transition.conditions.push_back(condition);
  }

  StateMachine& machine;
};

}  // namespace

StateMachine::StateMachine(const Node& entry) {
  Reader reader(*this);
  if (entry["states"]) entry.AllowKeys({"bools", "floats", "triggers", "fade", "states", "transitions", "layers"});
  reader.ReadParameters(entry["bools"], Kind::Bool);
  reader.ReadParameters(entry["floats"], Kind::Float);
  reader.ReadParameters(entry["triggers"], Kind::Trigger);
  // The 0 is only a fallback: ReadLayer looks up the entry's own "fade", which also serves as the
  // default for the further layers below.
  reader.ReadLayer("Base Layer", entry, 0);
  for (const auto& [name, written] : entry["layers"].Entries()) {
    const Node layer = AnimationEntry(written);
    if (layer["states"]) layer.AllowKeys({"fade", "states", "transitions"});
    reader.ReadLayer(name, layer, entry.Get("fade", 0.f));
  }
}

std::optional<int> StateMachine::FindParameter(std::string_view name) const { return IndexOf(parameters, name); }

std::optional<int> StateMachine::Layer::FindState(std::string_view stateName) const {
  // In a layer named "Base Layer", both "Run" and "Base Layer.Run" find the state Run. Another
  // layer's prefix is not stripped, so it is searched for as part of the state's name.
  const bool namesLayer = stateName.starts_with(name) && stateName.substr(name.size()).starts_with('.');
  return IndexOf(states, namesLayer ? stateName.substr(name.size() + 1) : stateName);
}

}  // namespace engine
