/*
 * Turns a content node into a clip. "events" becomes timed calls, and each other key that is
 * neither "length", "loop" nor one of the owner's becomes a track for each name in its list. Names
 * are only split here; whether such objects and members exist is checked when a Rig binds the
 * clip.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>
#include <cmath>

#include "engine/base/text.h"
#include "engine/content/content.h"

namespace engine {
namespace {

/// Takes what follows the last `separator` off `text`; all of it when there is none.
std::string_view TakeLast(std::string_view& text, char separator) {
  const std::size_t at = text.rfind(separator);
  // Without a separator `at` is npos, and npos + 1 wraps to 0, so the whole text is taken.
  const std::string_view last = text.substr(at + 1);
  text = text.substr(0, at == std::string_view::npos ? 0 : at);
  return last;
}

int AxisNamed(std::string_view name) {
  // Colour letters share the axes of xyzw: "g" is found at index 5, and 5 % 4 gives axis 1.
  const std::size_t index = name.size() == 1 ? std::string_view("xyzwrgba").find(name) : std::string_view::npos;
  return index == std::string_view::npos ? AnimationClip::kAllAxes : static_cast<int>(index % 4);
}

void ReadTracks(AnimationClip& clip, std::string_view name, const Node& node) {
  const bool addsToRest = name.ends_with('+');
  if (addsToRest) name.remove_suffix(1);
  std::string_view member = TakeLast(name, '.');
  const int axis = AxisNamed(member);
  if (axis != AnimationClip::kAllAxes) member = TakeLast(name, '.');
  const std::string_view component = name.find('@') == std::string_view::npos ? "" : TakeLast(name, '@');
  const Curve curve(node);
  clip.length = std::max(clip.length, curve.Length());
  for (const std::string& path : SplitNames(name)) {
    clip.tracks.push_back({path, std::string(component), std::string(member), axis, addsToRest, curve, node});
  }
}

void ReadEvents(AnimationClip& clip, const Node& events) {
  for (const auto& [label, calls] : events.Entries()) {
    const auto time = calls.WithText(label).As<float>();
    clip.length = std::max(clip.length, time);
    for (const Node& call : calls.IsList() ? calls.Items() : std::vector{calls}) {
      std::string_view path = call.Text();
      const std::string_view method = TakeLast(path, '.');
      clip.events.push_back({time, std::string(path), std::string(method), call});
    }
  }
}

}  // namespace

AnimationClip AnimationClip::Read(const Node& node, bool loopsByDefault,
                                  const std::vector<std::string_view>& ownersKeys) {
  const Node entry = AnimationEntry(node);
  AnimationClip clip;
  for (const auto& [key, value] : entry.Entries()) {
    if (key == "events") {
      ReadEvents(clip, value);
    } else if (key != "length" && key != "loop" && std::ranges::count(ownersKeys, key) == 0) {
      ReadTracks(clip, key, value);
    }
  }
  // A written length wins over the one gathered from curves and events, even when it is shorter.
  clip.length = entry.Get("length", clip.length);
  clip.loops = entry.Get("loop", loopsByDefault);
  return clip;
}

float AnimationClip::KeyTime(double clock) const {
  // A clock of 2.5 in a clip of length 1 gives 0.5 when it loops, and 1 when it holds its end. A
  // length of 0 must not reach fmod, which would give NaN.
  return static_cast<float>(loops && length > 0 ? std::fmod(clock, length) : std::min<double>(clock, length));
}

Node AnimationEntry(const Node& node) { return node.IsScalar() ? Content::Entry("animations", node) : node; }

std::vector<std::string> SplitNames(std::string_view names) {
  std::vector<std::string> result;
  for (std::string_view name : Split(names, ',')) {
    while (name.starts_with(' ')) name.remove_prefix(1);
    result.emplace_back(name);
  }
  // An empty path stands for the object that the clip plays on, so a track without a name still
  // needs one entry.
  if (result.empty()) result.emplace_back();
  return result;
}

}  // namespace engine
