#pragma once

#include <map>
#include <string>

#include "engine/content/node.h"

namespace engine {

/// The prefabs below content/prefabs, and the rules by which an object's text is laid over the prefab it names.
class Prefabs {
 public:
  Prefabs();

  /// Makes the entries of a map known as prefabs.
  void Add(const Node& definitions);

  /// An object's text laid over `base`, with every prefab in it written out.
  Node Expand(const Node& object, const Node& base = {}) const;
  /// The same for a map of objects by name.
  Node ExpandChildren(const Node& children, const Node& base = {}) const;

 private:
  Node Instantiate(const Node& name, const Node& arguments) const;

  std::map<std::string, Node> byName;
  mutable int depth = 0;
};

}  // namespace engine
