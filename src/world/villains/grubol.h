#pragma once

#include "core/prelude.h"

namespace dravik {

/// Sends Grubol down the road at fixed times of ordinary play.
class GrubolVillainSpawn final : public Component {
 public:
  static void Describe(Type<GrubolVillainSpawn>& type);

  void SpawnGrubolVillain();

 private:
  void OnStarted() override;

  std::vector<Ref<SceneObject>> grubolVillains;
};

/// Drives Grubol's buggy, which the hero catches up with and has to get past.
class GrubolVillainEninge final : public Component {
 public:
  static void Describe(Type<GrubolVillainEninge>& type);

  void DestroyMe();
  void StepAside() { Start(MoveToSide()); }
  Routine PushLeft() { return Push(-speed); }
  Routine PushRight() { return Push(speed); }
  void SetSpeed() {}
  void BossMode() { Object().Destroy(); }
  void GameManager_OnGameOut() { Object().Destroy(); }

 private:
  void OnEnabled() override;
  void OnFrame() override;
  void OnContactEnter(SceneObject& other) override;

  Routine MoveToSide();
  Routine Push(float sideways);

  Ref<MeshRenderer> bodyRenderer;
  Ref<SceneObject> crashParticles;
  float speed = 1;
  float myWidth = 0;
  float displacementX = 0;
  Vec3 targetDisplacement = kZero;
  /// He faces the hero.
  bool isFlipped = false;
  bool isWrecked = false;
};

}  // namespace dravik
