#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

/// Which place an object keeps when it gets a new parent.
enum class Keep { World, Local };
/// Whether a search also enters inactive children.
enum class Include { Active, Inactive };

/// A named place in the scene's tree, with components. Objects are only ever freed at the end of a frame.
class SceneObject final : public Entity {
 public:
  static void Describe(Type<SceneObject>& type);
  /// An inactive top for a tree that is not in the scene. Its children read as having no parent.
  static std::unique_ptr<SceneObject> MakeHolder();

  const std::string& Name() const { return name; }
  void SetName(std::string value) { name = std::move(value); }
  const std::string& Tag() const { return tag; }
  bool HasTag(std::string_view value) const { return tag == value; }
  void SetTag(std::string value) { tag = std::move(value); }
  int Layer() const { return layer; }
  void SetLayer(int value) { layer = value; }
  /// "/Canvas/MainMenu/Play"
  std::string Path() const;
  /// Whether the path ends with these whole names; one that starts with "/" must be all of it.
  bool PathEndsWith(std::string_view tail) const;
  std::string LogName() const override { return Path(); }

  /// The object's own flag.
  bool IsActive() const { return active; }
  bool IsActiveInScene() const { return activeInScene; }
  void SetActive(bool value);

  // The tree.

  /// Empty at the scene root.
  Ref<SceneObject> Parent() const { return parent && parent->parent ? parent : nullptr; }
  /// The topmost of its ancestors, or itself.
  SceneObject& Root();
  /// Whether it is `ancestor` or somewhere below it.
  bool IsWithin(const SceneObject& ancestor) const;
  /// Makes it the last child of `newParent`, or of the scene root for an empty one.
  void SetParent(Ref<SceneObject> newParent, Keep keep = Keep::World);
  int ChildCount() const { return static_cast<int>(children.size()); }
  /// Empty past the end.
  Ref<SceneObject> Child(int index) const;
  /// A snapshot: the children may be moved while it is walked.
  std::vector<Ref<SceneObject>> Children() const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  /// A child by name, or a descendant by path ("Arm/Hand", ".."), active or not.
  Ref<SceneObject> Find(std::string_view path);
  SceneObject& AddChild(std::string childName);

  /// Visits it and its descendants in scene order, until `visit` returns true. The tree must stay as it is meanwhile.
  template <class Visit>
  bool Search(Include include, Visit&& visit) {
    if (visit(*this)) return true;
    for (const auto& child : children) {
      if ((child->active || include == Include::Inactive) && child->Search(include, visit)) return true;
    }
    return false;
  }

  /// A deep copy named "<name>(Clone)", with the same local pose, below `copyParent` or at the scene root.
  SceneObject& Copy(Ref<SceneObject> copyParent = {}) const;
  SceneObject& Copy(Vec3 position, Quat rotation, Ref<SceneObject> copyParent = {}) const;
  /// Takes effect at the end of the frame in which `delay` seconds of game time have passed.
  void Destroy(float delay = 0);
  /// For an object at the scene root.
  void SurviveSceneLoads() { survivesLoads = true; }

  // Components.

  std::span<const std::unique_ptr<Component>> Components() const { return components; }
  /// Null past the last.
  Component* ComponentAt(std::size_t index) const;
  template <class T>
  T& Add() {
    return static_cast<T&>(Add(TypeOf<T>()));
  }
  Component& Add(const TypeInfo& type);
  template <class T>
  Ref<T> Get() const {
    const Component* first = ComponentAt(0);
    return first ? first->Get<T>() : nullptr;
  }
  /// These three begin with the object itself.
  template <class T>
  Ref<T> GetInParents() const {
    const Ref<T> own = Get<T>();
    return own || !parent ? own : parent->GetInParents<T>();
  }
  template <class T>
  Ref<T> GetInChildren(Include include = Include::Active) {
    Ref<T> found;
    Search(include, [&](SceneObject& object) { return static_cast<bool>(found = object.Get<T>()); });
    return found;
  }
  template <class T>
  std::vector<Ref<T>> GetAllInChildren(Include include = Include::Active) {
    std::vector<Ref<T>> found;
    Search(include, [&](SceneObject& object) {
      for (const auto& component : object.components) {
        if (T* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
      }
      return false;
    });
    return found;
  }

  /// Calls the described method of that name on every component that has it; false when none has.
  bool Send(std::string_view method);
  /// Tells the components that a volume on `other` has come or gone, for as long as this object stays active.
  void NotifyContact(SceneObject& other, bool entered);

  // The pose. Without "Local" it is in world space.

  Vec3 LocalPosition() const { return localPosition; }
  Quat LocalRotation() const { return localRotation; }
  Vec3 LocalEulerAngles() const { return ToEuler(localRotation); }
  Vec3 LocalScale() const { return localScale; }
  void SetLocalPosition(Vec3 value);
  void SetLocalRotation(Quat value);
  void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
  void SetLocalScale(Vec3 value);

  Vec3 Position() const { return WorldMatrix()[3]; }
  Quat Rotation() const { return World().rotation; }
  Vec3 EulerAngles() const { return ToEuler(Rotation()); }
  Vec3 Scale() const { return World().scale; }
  const Mat4& WorldMatrix() const { return World().matrix; }
  void SetPosition(Vec3 value);
  void SetRotation(Quat value);
  void SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }

  Vec3 Forward() const { return Rotation() * kForward; }
  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
  Vec3 ToLocal(Vec3 worldPoint) const;

  /// Moves it by an offset in world space.
  void Translate(Vec3 offset) { SetPosition(Position() + offset); }
  /// Turns it about its own axes.
  void Rotate(Vec3 degrees) { SetLocalRotation(localRotation * FromEuler(degrees)); }
  void LookAt(Vec3 point, Vec3 up = kUp);

 private:
  friend class Lifecycle;
  friend class Scene;
  friend class TreeCopy;

  struct WorldPose {
    Mat4 matrix{1};
    Quat rotation = kNoRotation;
    Vec3 scale = kOne;
  };

  SceneObject();

  const WorldPose& World() const {
    if (moved) UpdateWorldPose();
    return world;
  }
  void UpdateWorldPose() const;
  void MarkMoved();
  void SetScale(Vec3 value);
  std::unique_ptr<SceneObject> LeaveParent();
  void Adopt(std::unique_ptr<SceneObject> child);

  std::string name, tag;
  int layer = 0;
  bool active = true, activeInScene = false, survivesLoads = false;
  mutable bool moved = true;
  SceneObject* parent = nullptr;
  Vec3 localPosition = kZero, localScale = kOne;
  Quat localRotation = kNoRotation;
  mutable WorldPose world;
  std::vector<std::unique_ptr<Component>> components;
  std::vector<std::unique_ptr<SceneObject>> children;
};

}  // namespace engine
