/*
 * Ties one track to the value that it keys, and writes offsets from the rest value into it. The
 * constructor settles the target and the rest value once and checks that the track's axis and
 * width fit. After that, Write turns offsets into values, while Get and Set go through `field`
 * when there is one and to the scene object otherwise.
 */
#include "engine/animation/channel.h"

#include <fmt/core.h>

#include "engine/base/text.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type_info.h"

namespace engine {
namespace {

/// The numbers in a member's value; 0 for one that cannot be keyed.
int WidthOf(const FieldInfo& field) {
  if (field.isReadOnly) return 0;
  switch (field.type->kind) {
    case ValueType::Kind::Bool:
    case ValueType::Kind::Float: return 1;
    case ValueType::Kind::Vec2: return 2;
    case ValueType::Kind::Vec3: return 3;
    case ValueType::Kind::Vec4:
    case ValueType::Kind::Color: return 4;
    default: return 0;
  }
}

template <class T>
T Read(const FieldInfo& field, Entity& owner) {
  T value{};
  field.Get(owner, &value);
  return value;
}

template <class T>
void Assign(const FieldInfo& field, Entity& owner, T value) {
  field.Set(owner, &value);
}

// A bool or a float fills all four axes, of which SetMember reads only x. Colour can be the
// default case because FindMember passes over fields whose WidthOf is 0.
Vec4 GetMember(const FieldInfo& field, Entity& owner) {
  switch (field.type->kind) {
    case ValueType::Kind::Bool: return Vec4(Read<bool>(field, owner) ? 1 : 0);
    case ValueType::Kind::Float: return Vec4(Read<float>(field, owner));
    case ValueType::Kind::Vec2: return {Read<Vec2>(field, owner), 0, 0};
    case ValueType::Kind::Vec3: return {Read<Vec3>(field, owner), 0};
    case ValueType::Kind::Vec4: return Read<Vec4>(field, owner);
    default: return Read<Color>(field, owner).ToVec4();
  }
}

void SetMember(const FieldInfo& field, Entity& owner, Vec4 value) {
  switch (field.type->kind) {
    // Blending on with off gives values between 0 and 1; exactly one half still counts as off.
    case ValueType::Kind::Bool: return Assign(field, owner, value.x > 0.5f);
    case ValueType::Kind::Float: return Assign(field, owner, value.x);
    case ValueType::Kind::Vec2: return Assign(field, owner, Vec2(value));
    case ValueType::Kind::Vec3: return Assign(field, owner, Vec3(value));
    case ValueType::Kind::Vec4: return Assign(field, owner, value);
    default: return Assign(field, owner, Color::FromVec4(value));
  }
}

constexpr std::pair<std::string_view, Channel::Kind> kObjectMembers[] = {{"position", Channel::Kind::Position},
                                                                         {"rotation", Channel::Kind::Rotation},
                                                                         {"scale", Channel::Kind::Scale},
                                                                         {"active", Channel::Kind::Active}};

}  // namespace

Channel::Channel(SceneObject& object, const AnimationClip::Track& track)
    : target(&object), restRotation(object.LocalRotation()) {
  for (const auto& [name, objectKind] : kObjectMembers) {
    // These names win over members of components. Naming a component skips them, so that its own
    // "position" or "scale" can be keyed.
    if (track.component.empty() && track.member == name) kind = objectKind;
  }
  if (kind == Kind::Member) FindMember(object, track);
  // Has to follow FindMember, since Get reads through the target and field found there. A rotation
  // does not use this value but restRotation.
  rest = Get();

  const int width = field ? WidthOf(*field) : kind == Kind::Active ? 1 : 3;
  // An axis of kAllAxes is -1 and passes. On a position, which has width 3, "w" is axis 3 and
  // fails.
  if (track.axis >= width) track.source.Fail(fmt::format("\"{}\" has no such axis", track.member));
  const int wanted = track.axis == AnimationClip::kAllAxes ? width : 1;
  // A single number fits any track, as it is spread over the axes. A track on one axis takes
  // nothing else, so three numbers for "position.x" fail.
  if (track.curve.Width() != 1 && track.curve.Width() != wanted) {
    track.source.Fail(fmt::format("this track takes {} number(s) a value, not {}", wanted, track.curve.Width()));
  }
}

void Channel::FindMember(SceneObject& object, const AnimationClip::Track& track) {
  std::vector<std::string> known;
  for (const auto& member : kObjectMembers) known.emplace_back(member.first);
  for (const auto& component : object.Components()) {
    // The first component with a member of that name that can be keyed is taken; the names
    // gathered from the others only serve the error message.
    if (!track.component.empty() && !component->Class().IsA(track.component)) continue;
    field = component->Class().FindField(track.member);
    if (field && WidthOf(*field) > 0) {
      target = AnyRef(component.get());
      return;
    }
    component->Class().ForEachField([&](const FieldInfo& other) {
      if (WidthOf(other) > 0) known.push_back(other.name);
    });
  }
  const std::string owner = track.component.empty() ? object.Name() : object.Name() + "@" + track.component;
  track.source.Fail(owner + ": " + UnknownName("member", track.member, known));
}

bool Channel::SharesTargetWith(const Channel& other) const {
  // The target alone is not enough: position and scale share an object, and two members can share
  // a component.
  return target.Target() == other.target.Target() && kind == other.kind && field == other.field;
}

// What Rig::Sample takes off a key to get an offset. Position and rotation keys are offsets
// already, and scale keys are factors. The others are values in themselves: a member resting at 2
// with a key of 5 gets an offset of 3.
Vec4 Channel::Neutral() const {
  if (kind == Kind::Position || kind == Kind::Rotation) return Vec4(0);
  return kind == Kind::Scale ? Vec4(1) : rest;
}

void Channel::Write(Vec4 offset, unsigned axes) {
  // Axes of the last write count once more, now with an offset of 0, which brings them back to
  // rest. With 0b0010 written before and 0b0001 now, both are touched.
  const unsigned touched = axes | std::exchange(writtenAxes, axes);
  if (touched == 0 || !target) return;
  if (kind == Kind::Rotation) {
    // The offset turns within the rest rotation's own frame. A quaternion has no separate axes to
    // leave alone, so the whole rotation is written.
    static_cast<SceneObject*>(target.Target())->SetLocalRotation(restRotation * FromEuler(offset));
    return;
  }
  // A scale offset is a share of the rest scale: a key of 1.5 arrives as 0.5, and a rest of 2
  // becomes 2 + 2 * 0.5 = 3.
  const Vec4 wanted = rest + (kind == Kind::Scale ? rest * offset : offset);
  const Vec4 current = Get();
  Vec4 value = current;
  for (int axis = 0; axis < 4; ++axis) {
    // Axes that no clip keys keep their current value, so other code can go on moving them.
    if (touched & (1u << axis)) value[axis] = wanted[axis];
  }
  // Setters are not called when nothing changes, as they may do more than store the value.
  if (value != current) Set(value);
}

Vec4 Channel::Get() const {
  if (field) return GetMember(*field, *target.Target());
  const auto& object = *static_cast<SceneObject*>(target.Target());
  if (kind == Kind::Active) return Vec4(object.IsActive() ? 1 : 0);
  return {kind == Kind::Scale ? object.LocalScale() : object.LocalPosition(), 0};
}

void Channel::Set(Vec4 value) const {
  if (field) return SetMember(*field, *target.Target(), value);
  auto& object = *static_cast<SceneObject*>(target.Target());
  if (kind == Kind::Active) return object.SetActive(value.x > 0.5f);
  kind == Kind::Scale ? object.SetLocalScale(value) : object.SetLocalPosition(value);
}

}  // namespace engine
