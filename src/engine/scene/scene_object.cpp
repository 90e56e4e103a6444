/*
 * Keeps the scene's tree: a parent owns its children, and a child points back at its parent. An
 * object gets a new parent through LeaveParent and Adopt, which change the links and mark the pose
 * as outdated but leave Lifecycle::Update to their callers. The top of a tree is a holder, an
 * object without a parent, and Path, PathEndsWith and Root do not count it as a named place.
 */
#include "engine/scene/scene_object.h"

#include "engine/scene/lifecycle.h"
#include "engine/scene/scene.h"
#include "engine/scene/type.h"

namespace engine {

void SceneObject::Describe(Type<SceneObject>& type) {
  type.Property("name", &SceneObject::Name)
      .Property("active", &SceneObject::IsActive, &SceneObject::SetActive)
      .Property("activeInScene", &SceneObject::IsActiveInScene)
      .Property("parent", &SceneObject::Parent)
      .Property("childCount", &SceneObject::ChildCount)
      .Property("position", &SceneObject::Position, &SceneObject::SetPosition)
      .Property("rotation", &SceneObject::EulerAngles, &SceneObject::SetEulerAngles)
      .Property("scale", &SceneObject::Scale)
      .Method("SetActive", &SceneObject::SetActive);
}

SceneObject::SceneObject() { classInfo = &TypeOf<SceneObject>(); }

std::unique_ptr<SceneObject> SceneObject::MakeHolder() { return std::unique_ptr<SceneObject>(new SceneObject()); }

// The holder gives an empty string, so Play below Canvas at the scene root reads "/Canvas/Play".
std::string SceneObject::Path() const { return parent ? parent->Path() + '/' + name : ""; }

// Eats `tail` from its end while climbing. For Play below MainMenu, "MainMenu/Play" shrinks to
// "MainMenu" and matches there, while "Menu/Play" fails, as "Menu" does not end with "MainMenu".
bool SceneObject::PathEndsWith(std::string_view tail) const {
  if (!parent || !tail.ends_with(name)) return false;
  tail.remove_suffix(name.size());
  if (tail.empty()) return true;
  if (!tail.ends_with('/')) return false;
  tail.remove_suffix(1);
  // An empty rest means that the slash was a leading one, so the parent must be the holder.
  return tail.empty() ? !parent->parent : parent->PathEndsWith(tail);
}

void SceneObject::SetActive(bool value) {
  if (std::exchange(active, value) != value) Lifecycle::Update(*this);
}

SceneObject& SceneObject::Root() { return Parent() ? parent->Root() : *this; }

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
  return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

void SceneObject::SetParent(Ref<SceneObject> newParent, Keep keep) {
  SceneObject& target = newParent ? *newParent : Scene::Top();
  if (&target == parent) return;
  // Checked before anything is detached, since below itself the object would form a cycle cut off
  // from the scene. An object counts as within itself, so that is refused too.
  if (target.IsWithin(*this)) throw std::logic_error(Path() + " cannot become its own descendant");
  // Taken while the old parent still applies; Adopt marks the pose as outdated.
  const WorldPose before = World();
  target.Adopt(LeaveParent());
  if (keep == Keep::World) {
    SetPosition(before.matrix[3]);
    SetRotation(before.rotation);
    SetScale(before.scale);
  }
  Lifecycle::Update(*this);
}

Ref<SceneObject> SceneObject::Child(int index) const {
  return index >= 0 && index < ChildCount() ? children[index].get() : nullptr;
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
  std::vector<Ref<SceneObject>> snapshot;
  snapshot.reserve(children.size());
  for (const auto& child : children) snapshot.emplace_back(*child);
  return snapshot;
}

int SceneObject::SiblingIndex() const {
  // Needs a parent. Its list holds the object, which is what ends the search.
  int index = 0;
  while (parent->children[index].get() != this) ++index;
  return index;
}

void SceneObject::SetSiblingIndex(int index) {
  auto& siblings = parent->children;
  const auto from = siblings.begin() + SiblingIndex();
  const auto to = siblings.begin() + std::clamp(index, 0, parent->ChildCount() - 1);
  // With A B C D, moving B to 3 gives A C D B, and moving D to 1 gives A D B C: those in between
  // shift by one place.
  from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
}

Ref<SceneObject> SceneObject::Find(std::string_view path) {
  const std::size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  const auto onward = [&](SceneObject& next) -> Ref<SceneObject> {
    return slash == std::string_view::npos ? &next : next.Find(path.substr(slash + 1));
  };
  if (first == ".") return onward(*this);
  if (first == "..") return parent ? onward(*parent) : nullptr;
  for (const auto& child : children) {
    if (child->name != first) continue;
    // Siblings may share a name: if the first Arm has no Hand, "Arm/Hand" is sought in the next
    // Arm.
    if (const Ref<SceneObject> found = onward(*child)) return found;
  }
  return {};
}

SceneObject& SceneObject::AddChild(std::string childName) {
  Adopt(MakeHolder());
  SceneObject& child = *children.back();
  child.name = std::move(childName);
  // Needs no Lifecycle::Update, as a new object has no components or children yet.
  child.activeInScene = activeInScene;
  return child;
}

void SceneObject::Destroy(float delay) { Lifecycle::DestroyLater(*this, delay); }

Component* SceneObject::ComponentAt(std::size_t index) const {
  return index < components.size() ? components[index].get() : nullptr;
}

Component& SceneObject::Add(const TypeInfo& type) {
  Component& component = *components.emplace_back(type.create());
  component.classInfo = &type;
  component.object = this;
  Lifecycle::Update(component);
  return component;
}

bool SceneObject::Send(std::string_view method) {
  bool received = false;
  // Components that a called method adds lie past `count` and do not get this call.
  for (std::size_t i = 0, count = components.size(); i < count; ++i) {
    const MethodInfo* found = components[i]->Class().FindMethod(method);
    if (!found || found->parameter) continue;
    found->Call(*components[i]);
    received = true;
  }
  return received;
}

void SceneObject::NotifyContact(SceneObject& other, bool entered) {
  // The flag is tested again before each component, so one that deactivates the object keeps the
  // contact from those after it.
  for (std::size_t i = 0, count = components.size(); i < count && activeInScene; ++i) {
    Component& component = *components[i];
    Guarded(component, [&] { entered ? component.OnContactEnter(other) : component.OnContactExit(other); });
  }
}

std::unique_ptr<SceneObject> SceneObject::LeaveParent() {
  const auto place = parent->children.begin() + SiblingIndex();
  // Moved out first, as erasing the pointer while it still owns the object would free it.
  std::unique_ptr<SceneObject> self = std::move(*place);
  parent->children.erase(place);
  parent = nullptr;
  return self;
}

void SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
  child->parent = this;
  child->MarkMoved();
  children.push_back(std::move(child));
}

}  // namespace engine
