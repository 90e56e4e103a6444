/*
 * Holds what classes describe about themselves and finds it by name. A TypeInfo is filled by its
 * `describe` callback during construction, and lookups walk from the class along its `base` chain.
 * Types indexes the registered classes by name and by shorthand, without owning them.
 */
#include "engine/scene/type_info.h"

#include <map>

namespace engine {
namespace {

using TypesByName = std::map<std::string, const TypeInfo*, std::less<>>;

TypesByName byName;
TypesByName byShorthand;

const TypeInfo* Lookup(const TypesByName& types, std::string_view name) {
  const auto found = types.find(name);
  return found == types.end() ? nullptr : found->second;
}

template <class Member>
using Members = std::vector<std::unique_ptr<Member>> TypeInfo::*;

template <class Member>
const Member* FindMember(const TypeInfo* type, Members<Member> members, std::string_view name) {
  // Starts at the class itself, so its own member hides an inherited one of the same name.
  for (; type; type = type->base) {
    for (const auto& member : type->*members) {
      if (member->name == name) return member.get();
    }
  }
  return nullptr;
}

template <class Member>
std::vector<std::string> MemberNames(const TypeInfo* type, Members<Member> members) {
  std::vector<std::string> names;
  // Own names come first, then inherited ones; a name described at two levels is listed twice.
  for (; type; type = type->base) {
    for (const auto& member : type->*members) names.push_back(member->name);
  }
  return names;
}

}  // namespace

FieldInfo::FieldInfo() = default;
FieldInfo::~FieldInfo() = default;
MethodInfo::MethodInfo() = default;
MethodInfo::~MethodInfo() = default;

// The other members already have their defaults when `describe` runs, so it can append to the
// lists straight away.
TypeInfo::TypeInfo(const std::type_info& type, void (*describe)(TypeInfo&)) : name(ClassName(type)) { describe(*this); }

TypeInfo::~TypeInfo() = default;

FieldInfo& TypeInfo::Add(const char* fieldName, FieldInfo* field) {
  // The list owns the field on the heap, so the returned reference stays valid when the list
  // grows.
  fields.emplace_back(field)->name = fieldName;
  return *field;
}

void TypeInfo::Add(const char* methodName, MethodInfo* method) { methods.emplace_back(method)->name = methodName; }

// Needs a field of this very class: inherited ones are not in `fields`, and calling back() on an
// empty vector is undefined.
FieldInfo& TypeInfo::LastField() { return *fields.back(); }

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
  return FindMember(this, &TypeInfo::fields, fieldName);
}

const MethodInfo* TypeInfo::FindMethod(std::string_view methodName) const {
  return FindMember(this, &TypeInfo::methods, methodName);
}

std::vector<std::string> TypeInfo::FieldNames() const { return MemberNames(this, &TypeInfo::fields); }

std::vector<std::string> TypeInfo::MethodNames() const { return MemberNames(this, &TypeInfo::methods); }

bool TypeInfo::IsA(std::string_view className) const { return name == className || (base && base->IsA(className)); }

void Types::Add(const TypeInfo& type) {
  // A later class with the same name or shorthand replaces the earlier entry.
  byName[type.name] = &type;
  if (!type.shorthand.empty()) byShorthand[type.shorthand] = &type;
  // Registering a class also makes its whole chain of bases known by name.
  if (type.base) Add(*type.base);
}

const TypeInfo* Types::Find(std::string_view name) { return Lookup(byName, name); }

const TypeInfo* Types::FindByShorthand(std::string_view key) { return Lookup(byShorthand, key); }

std::vector<std::string> Types::Names() {
  std::vector<std::string> names;
  for (const auto& [name, type] : byName) names.push_back(name);
  return names;
}

}  // namespace engine
