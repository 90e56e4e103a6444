#pragma once

#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/scene/event.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace engine {

class SceneObject;
class UiElement;
template <class T>
class Type;

/// Thrown by Component::CheckContent; the loader adds the file and line.
class BadContent : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A piece of behaviour on a scene object.
class Component : public Entity {
 public:
  static void Describe(Type<Component>& type);

  Component();
  ~Component() override;

  SceneObject& Object() const { return *object; }
  /// The first component of that class or interface on the same object.
  template <class T>
  Ref<T> Get() const {
    for (std::size_t i = 0; Component* sibling = Sibling(i); ++i) {
      // A class that nothing derives from takes one comparison, where a cast would walk the sibling's bases.
      if constexpr (std::is_final_v<T>) {
        if (typeid(*sibling) == typeid(T)) return static_cast<T*>(sibling);
      } else if (T* found = dynamic_cast<T*>(sibling)) {
        return found;
      }
    }
    return {};
  }
  std::string LogName() const override;
  /// The canvases walk all components of their objects each frame; this spares them a cast for each.
  virtual UiElement* AsElement() { return nullptr; }

  /// The component's own switch.
  bool IsEnabled() const { return switchedOn; }
  void SetEnabled(bool on);
  /// Switched on, on an object that is active in the scene.
  bool IsActiveAndEnabled() const { return enabled; }
  bool IsCreated() const { return created; }
  /// Removes this component alone, at the end of the frame.
  void Destroy();

  /// Runs the routine up to its first wait. It stops when the object is deactivated, and never starts on an inactive
  /// one.
  RoutineHandle Start(Routine routine);
  void Restart(RoutineHandle& handle, Routine routine);
  static void Stop(const RoutineHandle& handle);
  void StopAllRoutines();

  /// Calls a described method after `delay` seconds of game time, even if the object is inactive by then.
  void Schedule(std::string_view method, float delay);
  void ScheduleRepeating(std::string_view method, float delay, float period);
  /// Without a name, these are about all of the component's calls.
  void CancelScheduled(std::string_view method = {});
  bool IsScheduled(std::string_view method = {}) const;

  /// `handler` is a member function of this component, a static function or a lambda.
  template <class... Args, class Handler>
  void ListenWhileEnabled(Event<Args...>& event, Handler handler) {
    Hold(enabledSubscriptions, Subscribe(event, std::move(handler)));
  }
  /// Listens until the component is destroyed.
  template <class... Args, class Handler>
  void Listen(Event<Args...>& event, Handler handler) {
    Hold(subscriptions, Subscribe(event, std::move(handler)));
  }

  /// Runs when a whole scene has been read, before anything is created. Throws BadContent to refuse it.
  virtual void CheckContent() const {}

 protected:
  /// The first time its object is active in the scene, even if the component is switched off.
  virtual void OnCreated() {}
  virtual void OnEnabled() {}
  /// Once, before its first frame.
  virtual void OnStarted() {}
  virtual void OnDisabled() {}
  /// Only for a component that was created.
  virtual void OnDestroyed() {}
  virtual void OnFocusChanged(bool /*hasFocus*/) {}
  virtual void OnQuit() {}
  /// `other` is the object that carries the other volume. Contacts also reach a component that is switched off.
  virtual void OnContactEnter(SceneObject& /*other*/) {}
  virtual void OnContactExit(SceneObject& /*other*/) {}

 private:
  friend class Lifecycle;
  friend class SceneObject;

  enum Step { kPhysicsStep, kFrame, kLateFrame, kStepCount };

  // A component that does not override a step is not asked again.
  virtual void OnPhysicsStep() { SkipFromNowOn(kPhysicsStep); }
  virtual void OnFrame() { SkipFromNowOn(kFrame); }
  virtual void OnLateFrame() { SkipFromNowOn(kLateFrame); }
  void SkipFromNowOn(Step step);

  /// Null past the last.
  Component* Sibling(std::size_t index) const;
  static void Hold(std::vector<Subscription>& list, Subscription subscription);

  template <class Member, class Owner>
  Owner& OwnerOf(Member Owner::*) {
    return static_cast<Owner&>(*this);
  }

  template <class... Args, class Handler>
  Subscription Subscribe(Event<Args...>& event, Handler handler) {
    return event.Subscribe([this, handler](Args... args) {
      Guarded(*this, [&] {
        if constexpr (std::is_member_pointer_v<Handler>) {
          (OwnerOf(handler).*handler)(args...);
        } else {
          handler(args...);
        }
      });
    });
  }

  SceneObject* object = nullptr;
  std::vector<Subscription> enabledSubscriptions, subscriptions;
  bool switchedOn = true, created = false, enabled = false, started = false, destroyed = false;
  bool hasRoutines = false;
  bool skipsStep[kStepCount] = {};
};

}  // namespace engine
