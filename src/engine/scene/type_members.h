/*
 * Wraps pointers to members, static variables and functions in the virtual interfaces of FieldInfo
 * and MethodInfo. Callers pass an untyped owner, argument or value, and the wrapper casts it back
 * to the types it was built with. Whether the owner is used at all is settled at compile time by
 * the kind of pointer.
 */
#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "engine/scene/type_info.h"

// The typed sides of FieldInfo and MethodInfo, which Type<T> makes.
namespace engine::detail {

template <class T>
T& OwnerAs(FieldOwner owner) {
  // An entity's address was stored as an Entity*, so it must become one again before the cast to
  // T, which may shift the address when T has several bases. A record is stored under its own
  // address.
  if constexpr (std::is_base_of_v<Entity, T>) {
    return *static_cast<T*>(static_cast<Entity*>(owner.address));
  } else {
    return *static_cast<T*>(owner.address);
  }
}

/// The type in which an argument or a property's value is kept.
template <class V, class Plain = std::remove_cvref_t<V>>
using Stored = std::conditional_t<std::is_same_v<Plain, std::string_view>, std::string, Plain>;

// These overloads have no body: they are named in decltype alone, to deduce a function's parameter
// list.
template <class R, class C, class... A>
std::tuple<A...> ParametersOf(R (C::*)(A...));
template <class R, class C, class... A>
std::tuple<A...> ParametersOf(R (C::*)(A...) const);
template <class R, class... A>
std::tuple<A...> ParametersOf(R (*)(A...));

/// Calls a member function on `owner`, or a static function without it.
template <class Function, class T, class... Args>
decltype(auto) CallOn(Function function, [[maybe_unused]] T& owner, const Args&... args) {
  if constexpr (std::is_member_pointer_v<Function>) {
    return (owner.*function)(args...);
  } else {
    return function(args...);
  }
}

template <class T, class Pointer>
struct Variable final : FieldInfo {
  explicit Variable(Pointer pointer) : pointer(pointer) {}

  static auto& Of(Pointer pointer, [[maybe_unused]] T& owner) {
    if constexpr (std::is_member_pointer_v<Pointer>) {
      return owner.*pointer;
    } else {
      return *pointer;
    }
  }
  // For a static variable every owner yields the same address.
  void* Address(FieldOwner owner) const override { return &Of(pointer, OwnerAs<T>(owner)); }

  Pointer pointer;
};

template <class T, class Getter, class Setter>
struct Property final : FieldInfo {
  using Value = Stored<decltype(CallOn(std::declval<Getter>(), std::declval<T&>()))>;

  Property(Getter getter, Setter setter) : getter(getter), setter(setter) {
    type = &ValueTypeOf<Value>();
    isReadOnly = std::is_null_pointer_v<Setter>;
  }

  void Get(FieldOwner owner, void* value) const override {
    *static_cast<Value*>(value) = CallOn(getter, OwnerAs<T>(owner));
  }
  void Set([[maybe_unused]] FieldOwner owner, [[maybe_unused]] const void* value) const override {
    // Without a setter this does nothing and reports nothing; `isReadOnly` tells callers
    // beforehand.
    if constexpr (!std::is_null_pointer_v<Setter>) CallOn(setter, OwnerAs<T>(owner), *static_cast<const Value*>(value));
  }

  Getter getter;
  Setter setter;
};

// The parameter list is deduced as a tuple so that the specialisation below can unpack it.
template <class T, class Function, class Parameters = decltype(ParametersOf(std::declval<Function>()))>
struct Method;

template <class T, class Function, class... Parameter>
struct Method<T, Function, std::tuple<Parameter...>> final : MethodInfo {
  static_assert(sizeof...(Parameter) <= 1, "a described method takes at most one argument");

  // With no parameter the fold expands to nothing and `parameter` stays null.
  explicit Method(Function function) : function(function) { ((parameter = &ValueTypeOf<Stored<Parameter>>()), ...); }

  void Invoke(Entity& target, [[maybe_unused]] const void* argument) const override {
    T& owner = static_cast<T&>(target);
    // `argument` is dereferenced once per parameter, so it may be null for a method that takes
    // none. Otherwise it must point to the Stored type: a std::string for a std::string_view
    // parameter.
    const auto call = [&] { return CallOn(function, owner, *static_cast<const Stored<Parameter>*>(argument)...); };
    if constexpr (std::is_same_v<decltype(call()), Routine>) {
      owner.Start(call());
    } else {
      static_cast<void>(call());
    }
  }

  Function function;
};

}  // namespace engine::detail
