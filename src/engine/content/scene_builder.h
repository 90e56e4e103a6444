#pragma once

#include "engine/content/object_index.h"
#include "engine/content/prefabs.h"
#include "engine/content/value_reader.h"

namespace engine {

/// Makes objects from their text, outside the scene: first the whole tree, then, bit by bit, the components' fields.
class SceneBuilder final : private ValueReader {
 public:
  /// `scene` is a parsed scene file.
  explicit SceneBuilder(const Node& scene);

  /// Reads the fields until `share` of the scene's components have theirs.
  void ReadUpTo(float share);
  /// Reads the rest and lets the components check their content. The objects are the children of the result.
  std::unique_ptr<SceneObject> Finish();

 private:
  struct Unread {
    Component* component;
    Node fields;
  };

  Node ExpandScene(const Node& scene);
  void BuildChildren(SceneObject& parent, const Node& children);
  SceneObject& BuildObject(SceneObject& parent, const std::string& name, const Node& object);
  void AddComponents(SceneObject& object, const Node& definition);
  SceneObject& Template(const Node& node);

  Entity& Resolve(const Node& path, const ValueType& type) override;
  Entity& ResolveClass(const Node& place, std::string_view path, std::string_view className) override;

  Prefabs prefabs;
  ObjectIndex index;
  std::unique_ptr<SceneObject> holder = SceneObject::MakeHolder();
  std::map<std::string, SceneObject*> templates;
  std::vector<Unread> components;
  std::size_t readCount = 0;
  SceneObject* reading = nullptr;
};

}  // namespace engine
