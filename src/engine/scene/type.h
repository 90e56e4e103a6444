#pragma once

#include "engine/scene/bindings.h"
#include "engine/scene/type_members.h"

namespace engine {

/// What a class's `static void Describe(Type<T>& type)` fills in. That one description gives the class its loading,
/// copying, bindings, scheduled calls and playtest access. See ValueType for the types that a field may have.
template <class T>
class Type {
 public:
  explicit Type(TypeInfo& info) : info(info) {}

  /// Inherits the description of a base class other than Component.
  template <class B>
  Type& Base() {
    static_assert(std::is_base_of_v<B, T>);
    info.base = &TypeOf<B>();
    return *this;
  }

  /// Editor data: read from the content and carried over into copies.
  template <class Pointer>
  Type& Field(const char* name, Pointer member) {
    return State(name, member).MarkAsContent();
  }
  /// Editor data behind a getter and a setter. The setter also runs before the component is created.
  template <class Getter, class Setter>
  Type& Field(const char* name, Getter getter, Setter setter) {
    return Property(name, getter, setter).MarkAsContent();
  }
  /// The content must give the field described last.
  Type& Required() {
    info.LastField().isRequired = true;
    return *this;
  }

  /// Run-time state, static or not: only playtests and animations reach it.
  template <class Pointer>
  Type& State(const char* name, Pointer member) {
    using Variable = detail::Variable<T, Pointer>;
    info.Add(name, new Variable(member)).type =
        &ValueTypeOf<std::remove_cvref_t<decltype(Variable::Of(member, std::declval<T&>()))>>();
    return *this;
  }
  /// Run-time state behind a getter and perhaps a setter, static or not.
  template <class Getter, class Setter = std::nullptr_t>
  Type& Property(const char* name, Getter getter, Setter setter = nullptr) {
    info.Add(name, new detail::Property<T, Getter, Setter>(getter, setter));
    return *this;
  }

  /// A function, static or not, that takes nothing or one value. One that returns a Routine is started.
  template <class Function>
  Type& Method(const char* name, Function function) {
    info.Add(name, new detail::Method<T, Function>(function));
    return *this;
  }

  /// Lets an object write `key: value` for this component: the value of its field `key`, or else all its fields.
  Type& Shorthand(const char* key) {
    info.shorthand = key;
    return *this;
  }
  /// At a scene load the class goes before all ordinary ones, and before those with a higher `rank`.
  Type& GoesFirst(int rank) {
    constexpr int kRanks = 100;
    info.loadOrder = rank - kRanks;
    return *this;
  }

 private:
  Type& MarkAsContent() {
    info.LastField().isContent = true;
    return *this;
  }

  TypeInfo& info;
};

namespace detail {

template <class Described>
Described* ClassDescribedBy(void (*)(Type<Described>&));

template <class T>
void DescribeClass(TypeInfo& info) {
  if constexpr (std::is_base_of_v<Component, T> && !std::is_same_v<Component, T>) {
    info.base = &TypeOf<Component>();
    if constexpr (std::is_default_constructible_v<T>) {
      info.create = []() -> Component* { return new T(); };
    }
  }
  // A class without a Describe of its own is described by the one it inherits.
  using Described = std::remove_pointer_t<decltype(ClassDescribedBy(&T::Describe))>;
  if constexpr (std::is_same_v<Described, T>) {
    Type<T> type(info);
    T::Describe(type);
  } else {
    info.base = &TypeOf<Described>();
  }
}

}  // namespace detail

template <class T>
const TypeInfo& TypeOf() {
  static const TypeInfo info(typeid(T), &detail::DescribeClass<T>);
  return info;
}

extern template const TypeInfo& TypeOf<Component>();

}  // namespace engine
