#pragma once

#include "core/prelude.h"

namespace dravik {

/// Flies a villain in, lets him drift about in front of the hero, and flies him off when he is beaten.
class VillainEngine final : public Component {
 public:
  static void Describe(Type<VillainEngine>& type);

  /// The villain enabled last.
  static Ref<SceneObject> villainTransform() { return instance ? &instance->Object() : nullptr; }

  void SetInitY(float y) { initY = y; }
  void SendVillainBack();
  void DestroyMe();
  static bool WillMoveToSide() { return Random::Range(0, 1000) < 5; }
  static float NewTargetX() { return Random::Range(-1.f, 1.f); }

 private:
  void OnEnabled() override;

  void EaseTowards(Vec3 target, float share);
  Routine MoveToDestination();
  Routine MoveVillain();
  Routine LeaveAfterVisit();
  Routine MoveToStartPosition(std::vector<Vec3> waypoints);

  static inline Ref<VillainEngine> instance;
  Ref<MeshRenderer> ren;
  float speed = 10;
  /// The ends of the box that he drifts in.
  float nearest = 3, farthest = 5;
  float sideRoom = 0;
  float initY = 0;
  Vec3 destinationPosition{0, 1.5f, 15};
  Vec3 initPosition{0, 0, 100};
  RoutineHandle moveEnum;
};

}  // namespace dravik
