#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/base/enum_names.h"
#include "engine/base/math.h"
#include "engine/scene/ref.h"

namespace engine {

class Bindings;
class Node;
class SceneObject;

/// A record shared by all that name it: content/tables/NAME.yaml, read through T::Describe once for each scene load.
struct AnyTable {
  std::shared_ptr<void> record;
};

template <class T>
struct Table : AnyTable {
  using Record = T;

  explicit operator bool() const { return record != nullptr; }
  T& operator*() const {
    if (!record) throw std::logic_error("used an empty table");
    return *static_cast<T*>(record.get());
  }
  T* operator->() const { return &**this; }
};

/// How to make, copy, read and walk a value of a described field or parameter, without knowing its C++ type.
/// Only the members of its kind are set.
struct ValueType {
  enum class Kind {
    Bool,
    Int,
    Float,
    String,
    Vec2,
    Vec3,
    Vec4,
    Color,
    Enum,
    Ref,
    List,
    Record,
    Table,
    Bindings,
    Custom
  };

  /// A new value, as its default constructor makes it.
  std::shared_ptr<void> create() const;

  Kind kind;
  void* (*make)();
  void (*free)(void* value);
  void (*assign)(void* to, const void* from);

  // Enum
  std::span<const std::string_view> names;
  int (*toInt)(const void* value) = nullptr;
  void (*fromInt)(void* value, int number) = nullptr;

  // Ref: the value is an AnyRef.
  const std::type_info* target = nullptr;
  bool (*accepts)(const Entity& entity) = nullptr;

  // List: a std::vector, or a std::array, whose size stays as it is.
  const ValueType& (*element)() = nullptr;
  std::size_t (*size)(const void* list) = nullptr;
  void (*resize)(void* list, std::size_t size) = nullptr;
  void* (*at)(void* list, std::size_t index) = nullptr;

  // Record: a plain class with a Describe. Table: the value is an AnyTable that holds one.
  const TypeInfo& (*record)() = nullptr;
  const ValueType& (*held)() = nullptr;

  // Custom: a class with `static T FromNode(const Node&)`, and perhaps a `Name()` to print it by.
  void (*load)(void* value, const Node& node) = nullptr;
  std::string (*name)(const void* value) = nullptr;
};

/// There is one for each type, so their addresses can be compared.
template <class T>
const ValueType& ValueTypeOf();

namespace detail {

template <class T>
void DescribeRef(ValueType& type, Ref<T>*) {
  type.kind = ValueType::Kind::Ref;
  type.target = &typeid(T);
  type.accepts = [](const Entity& entity) { return dynamic_cast<const T*>(&entity) != nullptr; };
}

template <class T>
void DescribeList(ValueType& type) {
  type.kind = ValueType::Kind::List;
  type.element = &ValueTypeOf<typename T::value_type>;
  type.size = [](const void* list) { return static_cast<const T*>(list)->size(); };
  type.at = [](void* list, std::size_t index) -> void* { return &(*static_cast<T*>(list))[index]; };
  type.resize = []([[maybe_unused]] void* list, [[maybe_unused]] std::size_t size) {
    if constexpr (requires(T vector) { vector.resize(size); }) static_cast<T*>(list)->resize(size);
  };
}

template <class T, class... Plain>
constexpr int IndexAmong() {
  int index = 0;
  return ((std::is_same_v<T, Plain> || (++index, false)) || ...) ? index : -1;
}

template <class T>
ValueType DescribeValue() {
  using Kind = ValueType::Kind;
  ValueType type{Kind::Custom, []() -> void* { return new T(); }, [](void* value) { delete static_cast<T*>(value); },
                 [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); }};
  constexpr int kPlainKind = IndexAmong<T, bool, int, float, std::string, Vec2, Vec3, Vec4, Color>();
  if constexpr (kPlainKind >= 0) {
    type.kind = static_cast<Kind>(kPlainKind);
  } else if constexpr (std::is_enum_v<T>) {
    type.kind = Kind::Enum;
    type.names = kEnumNames<T>;
    type.toInt = [](const void* value) { return static_cast<int>(*static_cast<const T*>(value)); };
    type.fromInt = [](void* value, int number) { *static_cast<T*>(value) = static_cast<T>(number); };
  } else if constexpr (std::is_base_of_v<AnyRef, T>) {
    DescribeRef(type, static_cast<T*>(nullptr));
  } else if constexpr (std::is_base_of_v<AnyTable, T>) {
    type.kind = Kind::Table;
    type.record = &TypeOf<typename T::Record>;
    type.held = &ValueTypeOf<typename T::Record>;
  } else if constexpr (std::is_same_v<T, Bindings>) {
    type.kind = Kind::Bindings;
  } else if constexpr (requires(const Node& node) { T::FromNode(node); }) {
    type.load = [](void* value, const Node& node) { *static_cast<T*>(value) = T::FromNode(node); };
    if constexpr (requires(const T value) { value.Name(); }) {
      type.name = [](const void* value) { return std::string(static_cast<const T*>(value)->Name()); };
    }
  } else if constexpr (requires { typename T::value_type; }) {
    DescribeList<T>(type);
  } else {
    static_assert(
        requires { &T::Describe; }, "a field of this type cannot be described");
    type.kind = Kind::Record;
    type.record = &TypeOf<T>;
  }
  return type;
}

}  // namespace detail

template <class T>
const ValueType& ValueTypeOf() {
  static const ValueType type = detail::DescribeValue<T>();
  return type;
}

// Nearly every description needs these, so they are compiled once.
extern template const ValueType& ValueTypeOf<bool>();
extern template const ValueType& ValueTypeOf<int>();
extern template const ValueType& ValueTypeOf<float>();
extern template const ValueType& ValueTypeOf<std::string>();
extern template const ValueType& ValueTypeOf<Vec2>();
extern template const ValueType& ValueTypeOf<Vec3>();
extern template const ValueType& ValueTypeOf<Color>();
extern template const ValueType& ValueTypeOf<Ref<SceneObject>>();
extern template const ValueType& ValueTypeOf<std::vector<Ref<SceneObject>>>();

}  // namespace engine
