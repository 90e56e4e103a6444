/*
 * Copies cloud templates into the sky at random places and times, and drifts clouds until they
 * come near the camera. Each valid call of StartGeneratingCloud adds an endless routine, the first
 * of them for cloud 0.
 */
#include "world/props/clouds.h"

#include "engine/render/camera.h"
#include "engine/scene/type.h"

namespace dravik {
namespace {

constexpr float kShortestGap = 2;
constexpr float kLongestGap = 10;
constexpr float kNearestToCamera = 5;

}  // namespace

void CloudGenerator::Describe(Type<CloudGenerator>& type) {
  type.Field("clouds", &CloudGenerator::clouds)
      .Field("spawnPoints", &CloudGenerator::spawnPoints)
      .Required()
      .State("selectedCloud", &CloudGenerator::selectedCloud)
      .Method("StartGeneratingCloud", &CloudGenerator::StartGeneratingCloud);
}

void CloudGenerator::OnStarted() { StartGeneratingCloud(0); }

void CloudGenerator::StartGeneratingCloud(int cloudIndex) {
  // With an empty list even the 0 from OnStarted is out of range, so no routine starts.
  if (cloudIndex < 0 || cloudIndex >= std::ssize(clouds)) return;
  selectedCloud = cloudIndex;
  Start(GenerateClouds(cloudIndex));
}

Routine CloudGenerator::GenerateClouds(int cloudIndex) {
  for (;;) {
    const Vec3 first = spawnPoints[0]->Position();
    const Vec3 second = spawnPoints[1]->Position();
    // Depth comes from the first point alone: corners (0, 10, 50) and (20, 30, 80) may give (7,
    // 25, 50).
    const Vec3 place{Random::Range(first.x, second.x), Random::Range(first.y, second.y), first.z};
    clouds[cloudIndex]->Copy(place, kNoRotation);
    co_await Seconds(Random::Range(kShortestGap, kLongestGap));
  }
}

void CloudMovement::Describe(Type<CloudMovement>& type) {
  type.Field("cloudSpeed", &CloudMovement::cloudSpeed).State("speed", &CloudMovement::speed);
}

void CloudMovement::OnCreated() { speed = Random::Range(cloudSpeed.x, cloudSpeed.y); }

void CloudMovement::OnFrame() {
  // At a scene load the first cloud may come before the camera.
  if (!camTransform && Camera::Main()) camTransform = Camera::Main()->Object();
  // The difference keeps its sign: with the camera at z 100, a cloud at 104 goes, and so does one
  // at 20. Until a camera is found the cloud just drifts.
  if (camTransform && Object().Position().z - camTransform->Position().z < kNearestToCamera) {
    Object().Destroy();
  } else {
    Object().Translate(-Object().Right() * speed * Time::Delta());
  }
}

}  // namespace dravik
