#pragma once

#include "core/prelude.h"

namespace dravik {

/// Marks an object as a help display. It has no behaviour.
class ActiveHelp final : public Component {};

/// Marks an object as meant to be off. It has no behaviour.
class ActiveOff final : public Component {};

/// The way from one object to another.
struct Distance {
  Vec3 Direction() const { return toPoint->Position() - fromPoint->Position(); }
  float vectorDistance() const { return glm::length(Direction()); }

  Ref<SceneObject> fromPoint, toPoint;
};

}  // namespace dravik
