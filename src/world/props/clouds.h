#pragma once

#include <array>
#include <vector>

#include "core/prelude.h"

namespace dravik {

/// Lets a new cloud into the sky every few seconds.
class CloudGenerator final : public Component {
 public:
  static void Describe(Type<CloudGenerator>& type);

  /// Starts a further stream of clouds; those that are running go on.
  void StartGeneratingCloud(int cloudIndex);

 private:
  void OnStarted() override;
  Routine GenerateClouds(int cloudIndex);

  std::vector<Ref<SceneObject>> clouds;
  /// Opposite corners of the area in which clouds appear.
  std::array<Ref<SceneObject>, 2> spawnPoints;
  int selectedCloud = 0;
};

/// Drifts a cloud toward its own left, and does away with it when it comes near the camera.
class CloudMovement final : public Component {
 public:
  static void Describe(Type<CloudMovement>& type);

 private:
  void OnCreated() override;
  void OnFrame() override;

  /// The slowest and the fastest drift.
  Vec2 cloudSpeed{0.0125f, 0.125f};
  float speed = 0;
  Ref<SceneObject> camTransform;
};

}  // namespace dravik
