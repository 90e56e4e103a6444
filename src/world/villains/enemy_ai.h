#pragma once

#include "core/prelude.h"

namespace dravik {

/// A boss's health: he flinches at the hero's missiles, and his defeat ends the fight.
class EnemyAI final : public Component {
 public:
  static void Describe(Type<EnemyAI>& type);

  /// The boss enabled last.
  static inline Ref<EnemyAI> instance;

  void PlayAttackAnimation() { Animate("FIRE"); }

 private:
  void OnEnabled() override;
  void OnContactEnter(SceneObject& other) override;

  void GameManager_OnGameOut();
  void Animate(std::string_view trigger);
  void ShowHit();
  void Lose();

  float fullHealth = 500;
  float currentHealth = 0;
  Ref<Slider> healthBar;
  Ref<SceneObject> collisionParticles;
  Ref<Animator> villainAnim, carrierAnim;
  std::vector<Asset<AudioClip>> dialogues, defeatDialogues;
  Asset<AudioClip> hitReactionClip;
};

}  // namespace dravik
