#pragma once

#include "engine/scene/scene_object.h"

namespace engine {

/// The one scene: its objects, and its share of every frame.
class Scene {
 public:
  /// The unnamed holder of the objects at the scene root.
  static SceneObject& Top();
  /// The holder of the prefabs that fields name as templates. Nothing below it is ever active.
  static SceneObject& Templates();

  /// Look-ups see active objects only. A leading "/" anchors a path at the scene root; otherwise it is a path's tail.
  static Ref<SceneObject> Find(std::string_view path);
  static Ref<SceneObject> FindWithTag(std::string_view tag);
  template <class T>
  static Ref<T> FindFirst() {
    return Top().GetInChildren<T>();
  }
  template <class T>
  static std::vector<Ref<T>> FindAll() {
    return Top().GetAllInChildren<T>();
  }

  // The scene's steps, in the order of a frame. Pending starts also run before each step of the components.

  static void RunStarts();
  /// Before the volumes and bodies are stepped.
  static void RunPhysicsStep();
  /// After the contacts of that step.
  static void RunPhysicsRoutines();
  static void RunFrame();
  static void RunScheduledCallsAndRoutines();
  static void RunLateFrame();
  /// The routines that wait for the end of the frame, then destruction.
  static void EndFrame();

  static void NotifyFocus(bool hasFocus);
  static void NotifyQuit();

  // Between frames only.

  /// Destroys all objects but those that survive loads, and brings the children of `holder` to life in their place.
  static void Replace(SceneObject& holder);
  /// Destroys everything. Must run before the program ends, while the systems that components use are still there.
  static void Clear();
};

}  // namespace engine
