#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Takes components through their life: created, enabled, started, stepped, disabled, destroyed. For scene/ alone.
class Lifecycle {
 public:
  /// Brings a component's state in line with its switch and its object.
  static void Update(Component& component);
  /// Does so for all at and below `object`, after its flag or its parent has changed.
  static void Update(SceneObject& object);
  /// Creates, enables and starts a scene that has just been put below `root`.
  static void Awaken(SceneObject& root);

  static void RunStarts();
  static void RunPhysicsStep() { Run(Component::kPhysicsStep, &Component::OnPhysicsStep); }
  static void RunFrame() { Run(Component::kFrame, &Component::OnFrame); }
  static void RunLateFrame() { Run(Component::kLateFrame, &Component::OnLateFrame); }
  static void Skip(Component& component, Component::Step step);

  static void NotifyFocus(SceneObject& root, bool hasFocus);
  static void NotifyQuit(SceneObject& root);

  static void DestroyLater(Entity& entity, float delay);
  static void DestroyDue();

 private:
  static void Run(Component::Step step, void (Component::*callback)());
  static void SpreadActivity(SceneObject& object);
  static void UpdateChanged(std::size_t first);
  static void Create(Component& component);
  static void Enable(Component& component);
  static void Disable(Component& component);
  static void Retire(Component& component);
  static void DestroyNow(Component& component);
  static void DestroyNow(SceneObject& object);
};

}  // namespace engine
