#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

namespace viewer {

/// What is done to a subject's first animator, or to its children, before time starts to pass.
struct Directions {
  std::string state;
  /// "Name" or "Name=0.5".
  std::vector<std::string> parameters;
  /// Inactive children to switch on.
  std::vector<std::string> shown;
};

/// A scene that holds one model or prefab and a camera. Of the subject's components only those that show and move it
/// are switched on.
class Stage {
 public:
  Stage(const std::string& name, const Directions& directions);
  ~Stage();
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;

  void RunUntil(float seconds);
  void PlaceCamera(engine::Vec3 eye, engine::Quat rotation, float fieldOfView);

  /// The vertices on show in world space: all of them, or those below the child `focus`.
  std::vector<engine::Vec3> Points(const std::string& focus) const;
  int TriangleCount() const;

 private:
  engine::SceneObject& Child(const std::string& pathTail) const;
  void Direct(const Directions& directions);

  engine::Ref<engine::SceneObject> subject;
  engine::Ref<engine::SceneObject> camera;
  float now = 0;
};

}  // namespace viewer
