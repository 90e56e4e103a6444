#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/content/node.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// Finds what a reference in the content means among the objects being loaded: of those that fit, the nearest relative
/// of the object that refers to it.
class ObjectIndex {
 public:
  /// The entity wanted from an object (itself or a component), or null when it has none.
  using Pick = std::function<Entity*(SceneObject&)>;

  /// For an object that has all its components.
  void Add(SceneObject& object);

  Entity& FindByPath(SceneObject& from, const Node& place, std::string_view path, std::string_view wanted,
                     const Pick& pick) const;
  Entity& FindByClass(SceneObject& from, const Node& place, std::string_view className, const Pick& pick) const;

 private:
  using Objects = std::vector<SceneObject*>;

  std::unordered_map<std::string, Objects> byName, byClass;
};

}  // namespace engine
