#pragma once

#include <memory>
#include <string>

#include "engine/content/node.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// A scene on its way in.
struct SceneLoad {
  /// Where the progress rests while the activation is held back.
  static constexpr float kReady = 0.9f;

  /// From 0 to 1.
  float progress = 0;
  bool allowActivation = true;
  bool isDone = false;
};

/// Brings scenes and prefabs from the content to life. Every mistake in the content is a ContentError.
class SceneLoader {
 public:
  /// Replaces the scene with a parsed scene file at once. Between frames only.
  static void LoadNow(const Node& scene);
  /// Reads a scene over the next frames and then, once it is allowed to, replaces the present one.
  static std::shared_ptr<SceneLoad> LoadInBackground(int buildIndex);
  /// Does the next share of a background load. The runtime calls it between frames.
  static void Advance();
  /// Drops a background load.
  static void Cancel();

  /// The objects of a parsed scene file, inactive, as the children of a holder outside the scene.
  static std::unique_ptr<SceneObject> Build(const Node& scene);
  /// A holder like that with one child: an object's text, or a prefab's name.
  static std::unique_ptr<SceneObject> BuildObject(const Node& object);
  /// Adds a prefab to the running scene. For tools and tests: the game copies templates instead.
  static SceneObject& Instantiate(const std::string& prefab);
};

}  // namespace engine
