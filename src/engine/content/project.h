#pragma once

#include <string_view>

#include "engine/content/node.h"

namespace engine {

/// What content/project.yaml says: the scenes by build index, and the tags and layers that objects may have.
class Project {
 public:
  static Node File();
  /// The parsed file of a scene.
  static Node SceneAt(int buildIndex);
  static Node SceneNamed(const Node& name);
  static const std::string& CheckedTag(const Node& tag);
};

/// Layer numbers by name. An unknown name throws a ContentError.
class Layers {
 public:
  static int Index(const Node& name);
  static int Index(std::string_view name);
};

}  // namespace engine
