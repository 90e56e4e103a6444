/*
 * Turns content nodes into typed values by following type descriptions. Read chooses by the kind
 * of type, and lists, records, tables and the arguments of bindings lead back to it for their
 * parts. References and bindings end in the virtual Resolve and ResolveClass, which fail here and
 * which a derived class overrides to search its objects. Tables are kept as long as the reader, so
 * fields that name the same table with the same record type share one record.
 */
#include "engine/content/value_reader.h"

#include <fmt/core.h>

#include "engine/base/text.h"
#include "engine/content/content.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

using Kind = ValueType::Kind;

// The pointer carries no type, so the kind in the description has to match what lies behind it.
template <class T>
void ReadAs(void* value, const Node& node) {
  *static_cast<T*>(value) = node.As<T>();
}

/// Lists within a list are spliced in, so that a prefab's parameter can add to one.
void Flatten(const Node& node, std::vector<Node>& items) {
  // "[a, [b, c]]" gives a, b and c. Entries without a value are dropped, so the result can be
  // shorter than the text.
  if (node.IsList()) {
    for (const Node& item : node.Items()) Flatten(item, items);
  } else if (node) {
    items.push_back(node);
  }
}

std::vector<Node> Flattened(const Node& node) {
  std::vector<Node> items;
  Flatten(node, items);
  return items;
}

std::vector<std::string> ContentFieldNames(const TypeInfo& type) {
  std::vector<std::string> names;
  type.ForEachField([&](const FieldInfo& field) {
    if (field.isContent) names.push_back(field.name);
  });
  return names;
}

}  // namespace

void ValueReader::Read(const ValueType& type, void* value, const Node& node) {
  switch (type.kind) {
    case Kind::Bool: return ReadAs<bool>(value, node);
    case Kind::Int: return ReadAs<int>(value, node);
    case Kind::Float: return ReadAs<float>(value, node);
    case Kind::String: return ReadAs<std::string>(value, node);
    case Kind::Vec2: return ReadAs<Vec2>(value, node);
    case Kind::Vec3: return ReadAs<Vec3>(value, node);
    case Kind::Vec4: return ReadAs<Vec4>(value, node);
    case Kind::Color: return ReadAs<Color>(value, node);
    case Kind::Enum: return type.fromInt(value, node.AsChoice(type.names.data(), type.names.size()));
    case Kind::List: return ReadList(type, value, node);
    case Kind::Record: return ReadFields(type.record(), FieldOwner(value), node);
    case Kind::Custom: return type.load(value, node);
    case Kind::Ref: *static_cast<AnyRef*>(value) = AnyRef(&ReadTarget(type, node)); return;
    case Kind::Table: static_cast<AnyTable*>(value)->record = ReadTable(type, node); return;
    case Kind::Bindings:
      // Bindings are appended to what the list already holds, whereas ReadList resizes its list
      // and reads over the elements.
      for (const Node& item : Flattened(node)) static_cast<Bindings*>(value)->list.push_back(ReadBinding(item));
      return;
  }
}

void ValueReader::ReadFields(const TypeInfo& type, FieldOwner owner, const Node& fields) {
  for (const auto& [name, node] : fields.Entries()) {
    const FieldInfo* field = type.FindField(name);
    if (!field || !field->isContent) node.Fail(UnknownName(type.name + " field", name, ContentFieldNames(type)));
    if (node) field->Modify(owner, [&, &node = node](void* value) { Read(*field->type, value, node); });
  }
  // This looks at the text and not at the value: a required field that is named but left empty
  // counts as missing, whatever the object holds by default.
  type.ForEachField([&](const FieldInfo& field) {
    if (field.isRequired && !fields[field.name]) fields.Fail(fmt::format("{} needs \"{}\"", type.name, field.name));
  });
}

void ValueReader::ReadList(const ValueType& type, void* list, const Node& node) {
  const ValueType& element = type.element();
  // Only references and records are flattened. For other elements an inner list may be a value in
  // its own right, as in a list of lists.
  const std::vector<Node> items = element.kind == Kind::Ref      ? WithChildrenSpelledOut(Flattened(node))
                                  : element.kind == Kind::Record ? Flattened(node)
                                                                 : node.Items();
  type.resize(list, items.size());
  // The size is asked for again because a list may have a fixed one that resize cannot change. If
  // three items meet a size that stays 2, the text is at fault.
  if (type.size(list) != items.size()) node.Fail(fmt::format("expected a list of {}", type.size(list)));
  for (std::size_t i = 0; i < items.size(); ++i) Read(element, type.at(list, i), items[i]);
}

std::vector<Node> ValueReader::WithChildrenSpelledOut(const std::vector<Node>& paths) {
  std::vector<Node> spelledOut;
  for (const Node& path : paths) {
    if (!path.IsScalar() || !path.Text().ends_with("/*")) {
      spelledOut.push_back(path);
      continue;
    }
    const std::string parentPath = path.Text().substr(0, path.Text().rfind('/'));
    // Asking for a SceneObject is what makes the cast below valid.
    const Entity& parent = Resolve(path.WithText(parentPath), ValueTypeOf<Ref<SceneObject>>());
    for (const Ref<SceneObject>& child : static_cast<const SceneObject&>(parent).Children()) {
      spelledOut.push_back(path.WithText(parentPath + '/' + child->Name()));
    }
  }
  return spelledOut;
}

std::shared_ptr<void> ValueReader::ReadTable(const ValueType& type, const Node& name) {
  // The record type is part of the key, since one file read as two types gives two different
  // records. The reference stays valid while other tables are added, as a std::map does not move
  // its entries.
  std::shared_ptr<void>& record = tables[{&type.record(), name.Text()}];
  if (record) return record;
  const std::vector<std::string> known = Content::FileNames("tables");
  if (std::find(known.begin(), known.end(), name.Text()) == known.end())
    name.Fail(UnknownName("table", name.Text(), known));
  // The record is stored before its fields are read, so a table that leads back to itself finds
  // this record and does not recurse without end.
  record = type.held().create();
  ReadFields(type.record(), FieldOwner(record.get()), Content::File(fmt::format("tables/{}.yaml", name.Text())));
  return record;
}

// "Door@Hinge" is split at its last "@" into the path "Door" and the class "Hinge". Text without
// an "@", or a node that is no scalar, goes to Resolve whole.
Entity& ValueReader::ReadTarget(const ValueType& type, const Node& node) {
  const std::string_view text = node.IsScalar() ? std::string_view(node.Text()) : "";
  const std::size_t at = text.rfind('@');
  if (at == std::string_view::npos) return Resolve(node, type);
  Entity& target = ResolveClass(node, text.substr(0, at), text.substr(at + 1));
  // The class comes from the text and not from the field, so the entity found may still be of the
  // wrong type for it.
  if (!type.accepts(target)) node.Fail(fmt::format("\"{}\" is no {}", text, ClassName(*type.target)));
  return target;
}

Bindings::Binding ValueReader::ReadBinding(const Node& node) {
  const std::string_view text = node.Text();
  const std::size_t open = text.find('(');
  // The dot and the "@" are sought only before the bracket, so those within an argument, like the
  // dot in 0.5, do not count.
  const std::string_view call = text.substr(0, open);
  const std::size_t dot = call.rfind('.');
  const std::size_t at = call.rfind('@');
  const std::size_t classStart = at == std::string_view::npos ? 0 : at + 1;
  // The dot has to come after the "@": in "a.b@C" the only dot belongs to the path, and no method
  // is named.
  if (dot == std::string_view::npos || dot < classStart || (open != std::string_view::npos && !text.ends_with(')'))) {
    node.Fail(fmt::format("expected \"[Path@]Class.Method[(argument)]\", not \"{}\"", text));
  }

  const std::string_view path = classStart > 0 ? call.substr(0, at) : "";
  const Entity& target = ResolveClass(node, path, call.substr(classStart, dot - classStart));
  const std::string_view name = call.substr(dot + 1);
  Bindings::Binding binding{AnyRef(&target), target.Class().FindMethod(name)};
  if (!binding.method) node.Fail(UnknownName(target.Class().name + " method", name, target.Class().MethodNames()));
  // A method with a parameter may be bound without an argument, which then stays empty in the
  // binding.
  if (open == std::string_view::npos) return binding;

  const ValueType* parameter = binding.method->parameter;
  if (!parameter) node.Fail(fmt::format("{} takes no argument", name));
  binding.argument = parameter->create();
  // The 2 stands for the brackets: "Light.Fade(0.5)" has 15 characters with the bracket at 10,
  // which leaves 15 - 10 - 2 = 3 characters from 11 on.
  Read(*parameter, binding.argument.get(), node.WithText(std::string(text.substr(open + 1, text.size() - open - 2))));
  return binding;
}

Entity& ValueReader::Resolve(const Node& path, const ValueType&) { path.Fail("a reference cannot stand here"); }

Entity& ValueReader::ResolveClass(const Node& place, std::string_view, std::string_view) {
  place.Fail("a binding cannot stand here");
}

}  // namespace engine
