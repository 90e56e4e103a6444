#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/value_type.h"

namespace engine {

class Component;

/// The entity or record whose field is meant.
struct FieldOwner {
  FieldOwner(Entity& entity) : address(&entity) {}
  explicit FieldOwner(void* record) : address(record) {}

  void* address;
};

/// A described field, piece of run-time state or property.
class FieldInfo {
 public:
  FieldInfo();
  virtual ~FieldInfo();

  /// Where the value lives; null for a property, which only Get and Set reach.
  virtual void* Address(FieldOwner) const { return nullptr; }
  /// `value` points to a value of this field's type.
  virtual void Get(FieldOwner owner, void* value) const { type->assign(value, Address(owner)); }
  virtual void Set(FieldOwner owner, const void* value) const { type->assign(Address(owner), value); }

  /// Lets `change` work on the value at its address, be it a field or a property.
  template <class Change>
  void Modify(FieldOwner owner, Change&& change) const {
    if (void* address = Address(owner)) return change(address);
    const std::shared_ptr<void> value = type->create();
    Get(owner, value.get());
    change(value.get());
    Set(owner, value.get());
  }

  std::string name;
  const ValueType* type = nullptr;
  /// Editor data: read from the content, and carried over into copies.
  bool isContent = false;
  bool isRequired = false;
  bool isReadOnly = false;
};

/// A described method: what bindings, scheduled calls, messages and playtests reach by name.
class MethodInfo {
 public:
  MethodInfo();
  virtual ~MethodInfo();

  /// `argument` points to a value of the parameter's type. A failure is logged and goes no further.
  void Call(Entity& target, const void* argument = nullptr) const {
    Guarded(target, [&] { Invoke(target, argument); });
  }

  std::string name;
  /// Null when it takes nothing.
  const ValueType* parameter = nullptr;

 private:
  virtual void Invoke(Entity& target, const void* argument) const = 0;
};

/// What a class has said about itself in its Describe, and what it inherits.
class TypeInfo {
 public:
  /// Lets `describe` fill it in.
  TypeInfo(const std::type_info& type, void (*describe)(TypeInfo&));
  ~TypeInfo();

  /// These take over what they are given.
  FieldInfo& Add(const char* fieldName, FieldInfo* field);
  void Add(const char* methodName, MethodInfo* method);
  FieldInfo& LastField();

  const FieldInfo* FindField(std::string_view fieldName) const;
  const MethodInfo* FindMethod(std::string_view methodName) const;
  std::vector<std::string> FieldNames() const;
  std::vector<std::string> MethodNames() const;
  /// Whether this class, or one of its described bases, has that name.
  bool IsA(std::string_view className) const;

  /// Visits the inherited fields first.
  template <class Visit>
  void ForEachField(Visit&& visit) const {
    if (base) base->ForEachField(visit);
    for (const auto& field : fields) visit(*field);
  }

  std::string name;
  const TypeInfo* base = nullptr;
  std::vector<std::unique_ptr<FieldInfo>> fields;
  std::vector<std::unique_ptr<MethodInfo>> methods;
  /// Null for records and abstract classes.
  Component* (*create)() = nullptr;
  std::string shorthand;
  int loadOrder = 0;
};

/// The component classes that content may name.
class Types {
 public:
  template <class... Classes>
  static void Register() {
    (Add(TypeOf<Classes>()), ...);
  }

  /// Null when there is none.
  static const TypeInfo* Find(std::string_view name);
  static const TypeInfo* FindByShorthand(std::string_view key);
  static std::vector<std::string> Names();

 private:
  static void Add(const TypeInfo& type);
};

}  // namespace engine
