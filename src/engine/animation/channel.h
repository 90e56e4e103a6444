#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/scene/ref.h"

namespace engine {

class FieldInfo;
class SceneObject;

/// One thing that clips can key: a part of an object's transform, its active flag, or a member of a component. It is
/// set by an offset from the value that it had at rest.
class Channel {
 public:
  enum class Kind { Position, Rotation, Scale, Active, Member };

  /// Fails, at the track's line, when `object` has no such member or the track's values do not fit it.
  Channel(SceneObject& object, const AnimationClip::Track& track);

  bool SharesTargetWith(const Channel& other) const;
  Kind GetKind() const { return kind; }
  /// The key value that means no offset.
  Vec4 Neutral() const;

  /// Sets the axes whose bits are in `axes`, and returns to rest those that were set the last time and no longer are.
  void Write(Vec4 offset, unsigned axes);

 private:
  void FindMember(SceneObject& object, const AnimationClip::Track& track);
  Vec4 Get() const;
  void Set(Vec4 value) const;

  AnyRef target;
  const FieldInfo* field = nullptr;
  Kind kind = Kind::Member;
  Vec4 rest{0};
  Quat restRotation = kNoRotation;
  unsigned writtenAxes = 0;
};

}  // namespace engine
