#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace engine {

class TypeInfo;

/// A class's description. It is defined in "engine/scene/type.h", which only the sources that describe classes include.
template <class T>
const TypeInfo& TypeOf();

/// What scene objects and components share: a described class, and a slot through which handles find them.
class Entity {
 public:
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;
  virtual ~Entity();

  const TypeInfo& Class() const { return *classInfo; }
  /// Names the entity in log lines.
  virtual std::string LogName() const = 0;

 protected:
  Entity();

 private:
  friend class AnyRef;
  friend class SceneObject;

  struct Slot {
    Entity* entity = nullptr;
    std::uint32_t generation = 0;
  };
  struct SlotTable;

  static Slot* slots;
  std::uint32_t slot = 0;
  const TypeInfo* classInfo = nullptr;
};

/// A handle to an entity of any class. It reads as empty once its target is gone.
class AnyRef {
 public:
  AnyRef() = default;
  explicit AnyRef(const Entity* target) {
    if (!target) return;
    slot = target->slot;
    generation = Entity::slots[slot].generation;
  }

  Entity* Target() const {
    const Entity::Slot& found = Entity::slots[slot];
    return found.generation == generation ? found.entity : nullptr;
  }
  explicit operator bool() const { return Target() != nullptr; }

 protected:
  [[noreturn]] static void ThrowEmpty(const std::type_info& expected);

 private:
  std::uint32_t slot = 0, generation = 0;
};

/// A handle to a scene object, a component, or an interface that components implement. Going through an empty one is no
/// crash: it ends the running callback with a logged error.
template <class T>
class Ref : public AnyRef {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : AnyRef(dynamic_cast<const Entity*>(target)) {}
  Ref(T& target) : Ref(&target) {}
  template <class Derived>
  requires(!std::is_same_v<Derived, T> && std::is_convertible_v<Derived*, T*>) Ref(const Ref<Derived>& other)
      : AnyRef(other) {}

  /// Null when empty.
  T* Pointer() const {
    if constexpr (std::is_base_of_v<Entity, T>) {
      return static_cast<T*>(Target());
    } else {
      return dynamic_cast<T*>(Target());
    }
  }
  T* operator->() const {
    T* target = Pointer();
    if (!target) ThrowEmpty(typeid(T));
    return target;
  }
  T& operator*() const { return *operator->(); }

  /// Empty unless the target is also a `Derived`.
  template <class Derived>
  Ref<Derived> As() const {
    return dynamic_cast<Derived*>(Target());
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Target() == b.Target(); }
  friend bool operator==(const Ref& a, const T& b) { return a.Pointer() == &b; }
};

/// The name of a class, without its namespace.
std::string ClassName(const std::type_info& type);

void ReportFailure(const Entity& entity, const std::exception& error);

/// Runs one of an entity's callbacks. A failure ends only that callback, with a logged error that names the entity.
template <class Callback>
void Guarded(const Entity& entity, Callback&& callback) {
  try {
    callback();
  } catch (const std::exception& error) {
    ReportFailure(entity, error);
  }
}

}  // namespace engine
