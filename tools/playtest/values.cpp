/*
 * Turns described values into text for scripts, and text back into values, choosing the way by the
 * kind in their ValueType. Showing reads straight through an untyped pointer, so the pointer must
 * really hold the C++ type that the kind stands for. Parsing looks references up in the scene by
 * path and leaves the other kinds to the content reader. A value that cannot be shown or read ends
 * in a ScriptError, and an object without the wanted target in a Failure.
 */
#include "values.h"

#include <fmt/format.h>

#include "engine/content/node.h"
#include "engine/content/value_reader.h"
#include "engine/scene/type_info.h"
#include "members.h"
#include "script.h"

namespace playtest {

using namespace engine;
using Kind = ValueType::Kind;

namespace {

template <class T>
const T& As(const void* value) {
  return *static_cast<const T*>(value);
}

std::string ShowNumbers(const void* value, std::size_t count) {
  return fmt::format("[{}]", fmt::join(std::span(static_cast<const float*>(value), count), ", "));
}

std::string ShowColor(Color color) {
  // Clamped before scaling, so that a component above 1 still fits two digits: (2, 0.2, 0, 1)
  // shows as #FF3300FF.
  const glm::ivec4 bytes = glm::round(glm::clamp(color.ToVec4(), 0.f, 1.f) * 255.f);
  return fmt::format("#{:02X}{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b, bytes.a);
}

std::string ShowEnum(const ValueType& type, const void* value) {
  const int number = type.toInt(value);
  // The names may have gaps: a number outside them, or one whose name is empty, is shown as the
  // number itself.
  const bool named = number >= 0 && number < std::ssize(type.names) && !type.names[number].empty();
  return named ? std::string(type.names[number]) : std::to_string(number);
}

std::string ShowTarget(const Entity* target) {
  // The cast gives null for a null target too, which the next line then shows as kNone. Whatever
  // is not a component is taken to be a SceneObject without a check.
  if (const auto* component = dynamic_cast<const Component*>(target)) return component->Object().Name();
  return target ? static_cast<const SceneObject*>(target)->Name() : kNone;
}

AnyRef FindTarget(const ValueType& type, const std::string& path) {
  if (path == kNone) return {};
  SceneObject& object = RequireObject(path);
  // The object itself goes before its components, and of several fitting components the first one
  // wins.
  if (type.accepts(object)) return AnyRef(&object);
  for (const auto& component : object.Components()) {
    if (type.accepts(*component)) return AnyRef(component.get());
  }
  throw Failure(fmt::format("{} has no {}", object.Path(), ClassName(*type.target)));
}

}  // namespace

std::string ShowValue(const ValueType& type, const void* value) {
  switch (type.kind) {
    case Kind::Bool: return fmt::to_string(As<bool>(value));
    case Kind::Int: return fmt::to_string(As<int>(value));
    case Kind::Float: return fmt::to_string(As<float>(value));
    case Kind::String: return As<std::string>(value);
    case Kind::Vec2: return ShowNumbers(value, 2);
    case Kind::Vec3: return ShowNumbers(value, 3);
    case Kind::Vec4: return ShowNumbers(value, 4);
    case Kind::Color: return ShowColor(As<Color>(value));
    case Kind::Enum: return ShowEnum(type, value);
    case Kind::Ref: return ShowTarget(As<AnyRef>(value).Target());
    case Kind::List: return fmt::to_string(type.size(value));
    case Kind::Record:
    case Kind::Table:
      throw ScriptError(fmt::format("name one of its members: {}", fmt::join(type.record().FieldNames(), ", ")));
    case Kind::Custom:
    case Kind::Bindings: break;
  }
  if (!type.name) throw ScriptError("such a value cannot be shown");
  const std::string name = type.name(value);
  return name.empty() ? kNone : name;
}

void ParseValue(const ValueType& type, void* value, const std::string& text) {
  if (type.kind == Kind::Ref) {
    *static_cast<AnyRef*>(value) = FindTarget(type, text);
    return;
  }
  // A string stays literal even if it starts with a bracket. For other kinds a bracket or brace
  // marks YAML, and plain text is put into a node without being parsed.
  const bool isYaml = type.kind != Kind::String && (text.starts_with('[') || text.starts_with('{'));
  try {
    ValueReader().Read(type, value, isYaml ? Node::Parse(text, "value") : Node::Parse("~", "value").WithText(text));
  } catch (const ContentError& error) {
    throw ScriptError(error.what());
  }
}

}  // namespace playtest
