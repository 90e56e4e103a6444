/*
 * Ties the names in clips to objects and carries poses from clips to channels. Bind looks up
 * everything beforehand and gives each distinct target one channel, whose index is its place in
 * every pose. Sample then adds a clip's weighted offsets to a pose, Fade and Stack combine poses,
 * and Apply writes the outcome. Zero means rest throughout, which is what lets offsets be weighted
 * and added.
 */
#include "engine/animation/rig.h"

#include "engine/base/text.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type_info.h"

namespace engine {
namespace {

constexpr unsigned kEveryAxis = 0b1111;

void CheckReceiver(const SceneObject& object, const AnimationClip::Event& event) {
  std::vector<std::string> known;
  for (const auto& component : object.Components()) {
    const MethodInfo* method = component->Class().FindMethod(event.method);
    if (method && !method->parameter) return;
    // RaiseEvents sends the bare method name, so a method that wants an argument is refused at
    // binding.
    if (method) event.source.Fail("\"" + event.method + "\" takes an argument");
    for (std::string& name : component->Class().MethodNames()) known.push_back(std::move(name));
  }
  event.source.Fail(object.Name() + ": " + UnknownName("method", event.method, known));
}

}  // namespace

SceneObject& Rig::Resolve(SceneObject& base, const std::string& path, const Node& source) {
  if (path.empty()) return base;
  Ref<SceneObject> found;
  // The path is tried from each object visited, so it may begin anywhere below `base`. Inactive
  // objects count too, since a clip may be what switches them on.
  base.Search(Include::Inactive, [&](SceneObject& object) { return static_cast<bool>(found = object.Find(path)); });
  if (found) return *found;
  std::vector<std::string> known;
  base.Search(Include::Inactive, [&](const SceneObject& object) {
    if (&object != &base) known.push_back(object.Name());
    return false;
  });
  source.Fail("below " + base.Name() + ": " + UnknownName("object", path, known));
}

void Rig::Bind(const AnimationClip& clip, SceneObject& base) {
  BoundClip& bound = clips.emplace_back();
  bound.clip = &clip;
  for (const AnimationClip::Track& track : clip.tracks) {
    const Channel channel(Resolve(base, track.path, track.source), track);
    // An inactive object's animator is not stepped, so the clip could not switch it on again.
    if (track.path.empty() && channel.GetKind() == Channel::Kind::Active) {
      track.source.Fail("a clip cannot switch the object that it plays on");
    }
    const auto known =
        std::ranges::find_if(channels, [&](const auto& other) { return channel.SharesTargetWith(other); });
    // Such tracks already give differences from rest, so nothing is taken off: a scale key of 1.2
    // means an offset of 0.2, but with "+" a key of 0.2 does.
    const bool isOffset = track.addsToRest || !track.curve.HasKeys();
    // For a new target `known` is the end, and its distance is the index that push_back fills
    // next. The index must be taken first, as push_back may invalidate the iterator.
    bound.tracks.push_back({static_cast<int>(known - channels.begin()), isOffset ? Vec4(0) : channel.Neutral()});
    if (known == channels.end()) channels.push_back(channel);
  }
  for (const AnimationClip::Event& event : clip.events) {
    SceneObject& target = Resolve(base, event.path, event.source);
    CheckReceiver(target, event);
    bound.eventTargets.emplace_back(target);
  }
}

void Rig::Sample(int clip, double clock, float weight, Pose& pose) const {
  const BoundClip& bound = clips[clip];
  const float keyTime = bound.clip->KeyTime(clock);
  for (std::size_t i = 0; i < bound.tracks.size(); ++i) {
    const AnimationClip::Track& track = bound.clip->tracks[i];
    // Weighted offsets are summed: 2 at a weight of 0.25 and 4 at 0.75 make 3.5. A channel that
    // only one of two blended clips keys is drawn towards rest by the other's weight.
    const Vec4 value = (track.curve.Sample(keyTime, clock) - bound.tracks[i].neutral) * weight;
    Offset& offset = pose[bound.tracks[i].channel];
    if (track.axis == AnimationClip::kAllAxes) {
      offset.value += value;
      offset.axes = kEveryAxis;
    } else {
      offset.value[track.axis] += value[track.axis];
      offset.axes |= 1u << track.axis;
    }
  }
}

void Rig::Fade(const Pose& earlier, float remaining, Pose& pose) const {
  for (std::size_t i = 0; i < channels.size(); ++i) {
    // At a `remaining` of 1 this restores the earlier pose in full, and at 0 it leaves the new one
    // as it is.
    Vec4 wayBack = earlier[i].value - pose[i].value;
    if (channels[i].GetKind() == Channel::Kind::Rotation) {
      // A finished somersault must not unwind.
      for (int axis = 0; axis < 3; ++axis) wayBack[axis] = DeltaAngle(0, wayBack[axis]);
    }
    pose[i].value += wayBack * remaining;
    // Axes that only the earlier pose keyed must stay marked while they glide to rest; otherwise
    // Channel::Write would drop them after one more frame and leave them partway.
    pose[i].axes |= earlier[i].axes;
  }
}

void Rig::Stack(const Pose& layer, Pose& pose) const {
  for (std::size_t i = 0; i < channels.size(); ++i) {
    const bool multiplies = channels[i].GetKind() == Channel::Kind::Scale;
    // Scales multiply across layers: 0.5 below and 0.2 on top give 0.5 + 0.2 * 1.5 = 0.8, which is
    // 1.5 * 1.2 - 1.
    pose[i].value += multiplies ? layer[i].value * (pose[i].value + 1.f) : layer[i].value;
    pose[i].axes |= layer[i].axes;
  }
}

void Rig::Apply(const Pose& pose) {
  for (std::size_t i = 0; i < channels.size(); ++i) channels[i].Write(pose[i].value, pose[i].axes);
}

void Rig::ReturnToRest() {
  // With no axes given, each channel resets just those of its last write.
  for (Channel& channel : channels) channel.Write(Vec4(0), 0);
}

void Rig::RaiseEvents(int clip, double from, double to) const {
  const BoundClip& bound = clips[clip];
  const double length = bound.clip->length;
  for (std::size_t i = 0; i < bound.eventTargets.size(); ++i) {
    const AnimationClip::Event& event = bound.clip->events[i];
    double due = event.time;
    // Moves the event to its first round after `from`: due at 0.25 in a clip of length 1 with
    // `from` at 2.5, it gets floor(2.25) + 1 = 3 lengths more and is due at 3.25. It is raised at
    // most once a call.
    if (bound.clip->loops && length > 0 && from >= due) due += (std::floor((from - due) / length) + 1) * length;
    // The start is left out and the end included, matching how Advance joins its intervals. The
    // target is checked each time, as it may be gone since Bind.
    if (from < due && due <= to && bound.eventTargets[i]) bound.eventTargets[i]->Send(event.method);
  }
}

}  // namespace engine
