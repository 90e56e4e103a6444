#include "members.h"

#include <fmt/core.h>

#include "engine/base/text.h"
#include "engine/scene/scene.h"
#include "engine/scene/type_info.h"
#include "script.h"
#include "values.h"

namespace playtest {

using namespace engine;
using Kind = ValueType::Kind;

namespace {

using Names = std::span<const std::string_view>;

template <class Visit>
void SearchActiveFirst(Visit visit) {
  // `visit` returns true to stop. Inactive objects are searched only if no active one stopped it,
  // so an active match wins wherever it stands.
  if (!Scene::Top().Search(Include::Active, visit)) Scene::Top().Search(Include::Inactive, visit);
}

const TypeInfo& RequireClass(std::string_view name) {
  if (const TypeInfo* type = Types::Find(name)) return *type;
  throw ScriptError(UnknownName("class", name, Types::Names()));
}

/// "[PATH@]Class.names...", taken apart.
struct Target {
  explicit Target(std::string_view text) {
    // Splits at the last @, so a path may hold one itself. The names are views into `text`, which
    // must outlive the target.
    const std::size_t at = text.rfind('@');
    const std::string_view path = at == text.npos ? "" : text.substr(0, at);
    names = Split(at == text.npos ? text : text.substr(at + 1), '.');
    if (names.size() < 2) throw ScriptError(fmt::format("\"{}\" is not of the form Class.member", text));
    type = &RequireClass(names.front());
    names.erase(names.begin());

    SearchActiveFirst([&](SceneObject& object) {
      if (!path.empty() && !object.PathEndsWith(path)) return false;
      for (const auto& candidate : object.Components()) {
        if (!component && candidate->Class().IsA(type->name)) component = candidate.get();
      }
      return component != nullptr;
    });
    // Taking the component's own class opens up the members that a class derived from the named
    // one adds.
    if (component) type = &component->Class();
  }

  const TypeInfo* type = nullptr;
  Component* component = nullptr;
  std::vector<std::string_view> names;
};

const FieldInfo& RequireField(const TypeInfo& type, std::string_view name) {
  if (const FieldInfo* field = type.FindField(name)) return *field;
  throw ScriptError(UnknownName("member of " + type.name, name, type.FieldNames()));
}

/// Follows member names and indices to a value, and hands it to `use`. It stops short at an empty reference or an index
/// past the end.
class Walk {
 public:
  using Use = std::function<void(const ValueType& type, void* value)>;

  Walk(bool writes, Use use) : writes(writes), use(std::move(use)) {}

  void From(const Target& target) {
    RequireField(*target.type, target.names.front());
    if (target.component) IntoField(*target.type, *target.component, target.names);
  }

 private:
  void IntoField(const TypeInfo& type, FieldOwner owner, Names names) {
    const FieldInfo& field = RequireField(type, names.front());
    const Names rest = names.subspan(1);
    // A field with an address is walked in place. Without one its value is fetched into a copy,
    // and a write has to be set back.
    if (void* address = field.Address(owner)) return IntoValue(*field.type, address, rest);

    const std::shared_ptr<void> copy = field.type->create();
    field.Get(owner, copy.get());
    IntoValue(*field.type, copy.get(), rest);
    // To write `x` of such a vector, the whole copy is changed and set back. Past a reference or
    // table the write has already landed in the object it leads to, so the copy need not be set,
    // and even a read-only field may be passed through.
    const bool leadsElsewhere = !rest.empty() && (field.type->kind == Kind::Ref || field.type->kind == Kind::Table);
    if (!writes || leadsElsewhere) return;
    if (field.isReadOnly) throw ScriptError(fmt::format("{}.{} cannot be set", type.name, field.name));
    field.Set(owner, copy.get());
  }

  void IntoValue(const ValueType& type, void* value, Names names) {
    if (names.empty()) return use(type, value);
    switch (type.kind) {
      case Kind::Ref:
        if (Entity* target = static_cast<AnyRef*>(value)->Target()) IntoField(target->Class(), *target, names);
        return;
      case Kind::Table:
        if (void* record = static_cast<AnyTable*>(value)->record.get())
          IntoField(type.record(), FieldOwner(record), names);
        return;
      case Kind::Record: return IntoField(type.record(), FieldOwner(value), names);
      case Kind::List: return IntoElement(type, value, names);
      case Kind::Vec2: return IntoNumber("xy", value, names);
      case Kind::Vec3: return IntoNumber("xyz", value, names);
      case Kind::Vec4: return IntoNumber("xyzw", value, names);
      case Kind::Color: return IntoNumber("rgba", value, names);
      default: throw ScriptError(fmt::format("a plain value has no member \"{}\"", names.front()));
    }
  }

  void IntoElement(const ValueType& type, void* list, Names names) {
    const std::optional<int> index = ParseInt(names.front());
    if (!index || *index < 0) throw ScriptError(fmt::format("\"{}\" is not an index", names.front()));
    // An index past the end leaves `use` uncalled and is no error here, as a list may be longer at
    // another time.
    if (std::cmp_less(*index, type.size(list))) IntoValue(type.element(), type.at(list, *index), names.subspan(1));
  }

  void IntoNumber(std::string_view letters, void* numbers, Names names) {
    // The length test matters: find would also accept `xy` or an empty name, both at 0.
    const std::size_t index = names.front().size() == 1 ? letters.find(names.front()) : letters.npos;
    if (index == letters.npos) throw ScriptError(fmt::format("\"{}\" is none of {}", names.front(), letters));
    // Takes the value as floats in a row, so `y` of a vector is the float at index 1.
    IntoValue(ValueTypeOf<float>(), static_cast<float*>(numbers) + index, names.subspan(1));
  }

  bool writes;
  Use use;
};

}  // namespace

Ref<SceneObject> FindObject(std::string_view path) {
  Ref<SceneObject> found;
  SearchActiveFirst([&](SceneObject& object) {
    if (object.PathEndsWith(path)) found = object;
    return static_cast<bool>(found);
  });
  return found;
}

SceneObject& RequireObject(std::string_view path) {
  if (const Ref<SceneObject> object = FindObject(path)) return *object;
  throw Failure(fmt::format("there is no object {}", path));
}

int CountActive(std::string_view className) {
  // Called for its error, so that a misspelt class is not simply counted as 0.
  RequireClass(className);
  return static_cast<int>(std::ranges::count_if(
      Scene::FindAll<Component>(), [className](const auto& component) { return component->Class().IsA(className); }));
}

std::string ReadMember(std::string_view query) {
  std::string text = kNone;
  Walk(false, [&text](const ValueType& type, void* value) { text = ShowValue(type, value); }).From(Target(query));
  return text;
}

void WriteMember(std::string_view query, const std::string& text) {
  bool reached = false;
  Walk(true, [&](const ValueType& type, void* value) {
    ParseValue(type, value, text);
    reached = true;
  }).From(Target(query));
  if (!reached) throw Failure(fmt::format("there is no {} now", query));
}

void CallMethod(std::string_view text, const std::optional<std::string>& argument) {
  const Target target(text);
  const MethodInfo* method = target.names.size() == 1 ? target.type->FindMethod(target.names[0]) : nullptr;
  if (!method && !argument && target.component && target.type->FindField(target.names[0])) {
    // An operation that only gives an answer is described as a property, so that it can be read as well.
    return Walk(false, [](const ValueType&, void*) {}).From(target);
  }
  if (!method) {
    throw ScriptError(UnknownName("method of " + target.type->name, target.names[0], target.type->MethodNames()));
  }
  if (argument.has_value() != (method->parameter != nullptr)) {
    throw ScriptError(fmt::format("{} takes {} argument", text, method->parameter ? "one" : "no"));
  }
  // Comes after the checks of name and argument, so those mistakes are reported whether or not the
  // component exists.
  if (!target.component) throw Failure(fmt::format("there is no component for {} now", text));

  // Stays null for a method without a parameter; otherwise it keeps the argument alive until the
  // call returns.
  std::shared_ptr<void> value;
  if (argument) {
    value = method->parameter->create();
    ParseValue(*method->parameter, value.get(), *argument);
  }
  method->Call(*target.component, value.get());
}

}  // namespace playtest
