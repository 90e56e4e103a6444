/*
 * Stores poses relative to the parent and works out world poses on demand. Setters for world
 * values convert them to local ones, and a change marks the object and everything below it as
 * moved; the next read through World recomputes what it needs.
 */
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

/// Along an axis that a parent has scaled to nothing every local value is as good as another, so `fallback` stays.
Vec3 Divide(Vec3 value, Vec3 scale, Vec3 fallback) {
  for (int axis = 0; axis < 3; ++axis) {
    // Value (6, 4, 5) by scale (2, 0, 1) with fallback (1, 1, 1) gives (3, 1, 5).
    if (scale[axis] != 0) fallback[axis] = value[axis] / scale[axis];
  }
  return fallback;
}

}  // namespace

void SceneObject::SetLocalPosition(Vec3 value) {
  if (std::exchange(localPosition, value) != value) MarkMoved();
}

void SceneObject::SetLocalRotation(Quat value) {
  // Kept at unit length, because SetRotation and ToLocal use the conjugate as the inverse.
  localRotation = glm::normalize(value);
  MarkMoved();
}

void SceneObject::SetLocalScale(Vec3 value) {
  if (std::exchange(localScale, value) != value) MarkMoved();
}

void SceneObject::SetPosition(Vec3 value) { SetLocalPosition(parent ? parent->ToLocal(value) : value); }

void SceneObject::SetRotation(Quat value) {
  SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * value : value);
}

void SceneObject::SetScale(Vec3 value) { SetLocalScale(Divide(value, parent->Scale(), localScale)); }

Vec3 SceneObject::ToLocal(Vec3 worldPoint) const {
  const Vec3 inParent = parent ? parent->ToLocal(worldPoint) : worldPoint;
  // Undoes position, rotation and scale in that order: with position 1, no rotation and scale 2
  // along an axis, 5 becomes (5 - 1) / 2 = 2.
  return Divide(glm::conjugate(localRotation) * (inParent - localPosition), localScale, kZero);
}

void SceneObject::LookAt(Vec3 point, Vec3 up) {
  if (!Same(point, Position())) SetRotation(LookRotation(point - Position(), up));
}

void SceneObject::UpdateWorldPose() const {
  world = {Compose(localPosition, localRotation, localScale), localRotation, localScale};
  if (parent) {
    const WorldPose& above = parent->World();
    world.matrix = above.matrix * world.matrix;
    world.rotation = above.rotation * world.rotation;
    world.scale *= above.scale;
  }
  // World has brought all ancestors up to date by now, so no unmarked object sits below a marked
  // one. MarkMoved relies on this to stop early.
  moved = false;
}

void SceneObject::MarkMoved() {
  // Everything below a moved object is marked already.
  if (std::exchange(moved, true)) return;
  for (const auto& child : children) child->MarkMoved();
}

}  // namespace engine
