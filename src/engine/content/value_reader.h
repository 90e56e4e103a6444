#pragma once

#include <map>

#include "engine/content/node.h"
#include "engine/scene/bindings.h"
#include "engine/scene/type_info.h"

namespace engine {

/// Fills described values from content. By itself it reads all but references and bindings.
class ValueReader {
 public:
  virtual ~ValueReader() = default;

  void Read(const ValueType& type, void* value, const Node& node);
  /// Reads a map of fields. Those it leaves out, or leaves without a value, stay as they are.
  void ReadFields(const TypeInfo& type, FieldOwner owner, const Node& fields);

 private:
  /// The entity that `path` names and `type` accepts.
  virtual Entity& Resolve(const Node& path, const ValueType& type);
  /// The entity of that class at `path`, or the nearest one when the path is empty.
  virtual Entity& ResolveClass(const Node& place, std::string_view path, std::string_view className);

  void ReadList(const ValueType& type, void* list, const Node& node);
  /// In a list of references, "Path/*" stands for every child of that object.
  std::vector<Node> WithChildrenSpelledOut(const std::vector<Node>& paths);
  std::shared_ptr<void> ReadTable(const ValueType& type, const Node& name);
  Entity& ReadTarget(const ValueType& type, const Node& node);
  Bindings::Binding ReadBinding(const Node& node);

  std::map<std::pair<const TypeInfo*, std::string>, std::shared_ptr<void>> tables;
};

}  // namespace engine
