/*
 * Copies a tree in two passes. CopyObjects builds the objects and their components and notes which
 * copy belongs to which original; then CopyFields fills in the components, and Redirect swaps
 * references by those notes. Only the finished tree is attached to its parent, and
 * SceneObject::Copy calls Lifecycle::Update last, when fields and pose are in place.
 */
#include <unordered_map>

#include "engine/scene/bindings.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene.h"
#include "engine/scene/type_info.h"

namespace engine {

/// Copies a tree with its editor data, and points references into the tree at their copies.
class TreeCopy {
 public:
  static SceneObject& Attach(const SceneObject& source, SceneObject& parent) {
    TreeCopy copy;
    std::unique_ptr<SceneObject> top = copy.CopyObjects(source);
    // Needs the whole tree to exist: a component at the top may refer to one on the last child,
    // whose copy must be in `copies` by now.
    for (const auto& [from, to] : copy.componentPairs) copy.CopyFields(*from, *to);
    top->name += "(Clone)";
    parent.Adopt(std::move(top));
    return *parent.children.back();
  }

 private:
  std::unique_ptr<SceneObject> CopyObjects(const SceneObject& source) {
    // A holder starts with `activeInScene` false, so components are added to an object that is not
    // active in the scene.
    std::unique_ptr<SceneObject> object = SceneObject::MakeHolder();
    copies[&source] = object.get();
    object->name = source.name;
    object->tag = source.tag;
    object->layer = source.layer;
    object->active = source.active;
    object->localPosition = source.localPosition;
    object->localRotation = source.localRotation;
    object->localScale = source.localScale;
    for (const auto& component : source.components) {
      Component& added = object->Add(component->Class());
      copies[component.get()] = &added;
      componentPairs.emplace_back(component.get(), &added);
    }
    for (const auto& child : source.children) object->Adopt(CopyObjects(*child));
    return object;
  }

  void CopyFields(Component& from, Component& to) {
    from.Class().ForEachField([&](const FieldInfo& field) {
      if (!field.isContent) return;
      field.Modify(to, [&](void* value) {
        field.Get(from, value);
        // The value just fetched still refers to the original tree.
        Redirect(*field.type, value);
      });
    });
  }

  void Redirect(const ValueType& type, void* value) {
    switch (type.kind) {
      case ValueType::Kind::Ref: return Redirect(*static_cast<AnyRef*>(value));
      case ValueType::Kind::List:
        // Lists and records may nest, so a list of records is followed down to each reference
        // inside.
        for (std::size_t i = 0; i < type.size(value); ++i) Redirect(type.element(), type.at(value, i));
        return;
      case ValueType::Kind::Record:
        return type.record().ForEachField([&](const FieldInfo& field) {
          if (field.isContent) field.Modify(FieldOwner(value), [&](void* inner) { Redirect(*field.type, inner); });
        });
      case ValueType::Kind::Bindings:
        for (Bindings::Binding& binding : static_cast<Bindings*>(value)->list) Redirect(binding);
        return;
      default: return;
    }
  }

  void Redirect(Bindings::Binding& binding) {
    Redirect(binding.target);
    if (!binding.argument) return;
    // Relies on a binding with an argument having a method that takes a parameter.
    const ValueType& type = *binding.method->parameter;
    // The copied binding still holds the original's argument, and redirecting that in place would
    // change the original too. The copy therefore gets storage of its own before anything is
    // redirected.
    const std::shared_ptr<void> shared = std::exchange(binding.argument, type.create());
    type.assign(binding.argument.get(), shared.get());
    Redirect(type, binding.argument.get());
  }

  void Redirect(AnyRef& reference) {
    // A target outside the tree is not found, so the reference keeps it. An empty reference looks
    // up null, which is never a key, and stays empty.
    if (const auto found = copies.find(reference.Target()); found != copies.end()) reference = AnyRef(found->second);
  }

  std::unordered_map<const Entity*, Entity*> copies;
  std::vector<std::pair<Component*, Component*>> componentPairs;
};

SceneObject& SceneObject::Copy(Ref<SceneObject> copyParent) const {
  SceneObject& copy = TreeCopy::Attach(*this, copyParent ? *copyParent : Scene::Top());
  Lifecycle::Update(copy);
  return copy;
}

SceneObject& SceneObject::Copy(Vec3 position, Quat rotation, Ref<SceneObject> copyParent) const {
  SceneObject& copy = TreeCopy::Attach(*this, copyParent ? *copyParent : Scene::Top());
  // Both are in world space, so they need the parent that Attach has just set.
  copy.SetPosition(position);
  copy.SetRotation(rotation);
  Lifecycle::Update(copy);
  return copy;
}

}  // namespace engine
