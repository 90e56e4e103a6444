/*
 * Holds a boss's health from his appearance to his defeat. Enabling refills the health and the
 * bar, tags him as an enemy and plays one of his opening lines. A contact whose root is tagged as
 * a bullet and carries MissileDamage shows a hit, lowers the health and the bar, and at zero calls
 * Lose. Losing returns the game to normal play, counts the kill and tells the game manager and the
 * hero's animation. If the game is left instead, he goes back to the pool.
 */
#include "world/villains/enemy_ai.h"

#include "core/game_manager.h"
#include "core/gstrings.h"
#include "core/level/level_manager.h"
#include "core/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_emitter.h"
#include "engine/scene/type.h"
#include "engine/ui/slider.h"
#include "hero/player_animation_control.h"
#include "world/missiles/missile_base.h"

namespace dravik {
namespace {

void SpeakOneOf(const std::vector<Asset<AudioClip>>& lines) {
  // An empty list means silence; an index can't be drawn from it.
  if (!lines.empty()) SoundManager::PlayDialogue(lines[Random::Index(lines.size())]);
}

}  // namespace

void EnemyAI::Describe(Type<EnemyAI>& type) {
  type.Field("healthBar", &EnemyAI::healthBar).Required();
  type.Field("fullHealth", &EnemyAI::fullHealth)
      .Field("collisionParticles", &EnemyAI::collisionParticles)
      .Field("villainAnim", &EnemyAI::villainAnim)
      .Field("carrierAnim", &EnemyAI::carrierAnim)
      .Field("dialogues", &EnemyAI::dialogues)
      .Field("defeatDialogues", &EnemyAI::defeatDialogues)
      .Field("hitReactionClip", &EnemyAI::hitReactionClip)
      .State("currentHealth", &EnemyAI::currentHealth)
      .Method("GameManager_OnGameOut", &EnemyAI::GameManager_OnGameOut)
      .Method("PlayAttackAnimation", &EnemyAI::PlayAttackAnimation);
}

void EnemyAI::OnEnabled() {
  instance = this;
  ListenWhileEnabled(GameManager::OnGameOut, &EnemyAI::GameManager_OnGameOut);
  // Lose takes this tag away, so a boss who is used again needs it back.
  Object().SetTag(std::string(GStrings::Enemy));
  currentHealth = fullHealth;
  healthBar->SetValue(1);
  healthBar->Object().SetActive(true);
  SpeakOneOf(dialogues);
}

void EnemyAI::GameManager_OnGameOut() { GameManager::ResetObject(Object(), GameManager::ObjectType::POWERUP); }

void EnemyAI::OnContactEnter(SceneObject& other) {
  const Ref<MissileDamage> missile = other.Root().Get<MissileDamage>();
  // He lingers for a moment after a run has been left from the pause menu.
  const bool isOver = currentHealth <= 0 || GameManager::GameState() == GAMESTATE::Menu;
  // Once the health is gone, later missiles are ignored, so the defeat runs once per appearance.
  if (isOver || !missile || !other.Root().HasTag(GStrings::Bullet)) return;
  ShowHit();
  currentHealth -= missile->Damage();
  // The bar shows a fraction: with a full health of 500, a hit of 50 leaves 450 and sets it to
  // 0.9.
  healthBar->SetValue(currentHealth / fullHealth);
  if (currentHealth <= 0) Lose();
}

void EnemyAI::Animate(std::string_view trigger) {
  // Either animator may be unset, for instance when a villain has no carrier.
  for (const Ref<Animator>& animator : {villainAnim, carrierAnim}) {
    if (animator) animator->SetTrigger(trigger);
  }
}

void EnemyAI::ShowHit() {
  Animate("HIT");
  SoundManager::PlaySfx(hitReactionClip);
  const Ref<SceneObject> burst = GameManager::GetObject(collisionParticles, GameManager::ObjectType::POWERUP);
  if (!burst) return;
  burst->SetPosition(Object().Position());
  burst->SetRotation(kNoRotation);
  burst->SetParent(nullptr);
  burst->Get<ParticleEmitter>()->Play();
}

void EnemyAI::Lose() {
  healthBar->Object().SetActive(false);
  // Without the tag, traffic and gorillas that check for an enemy root no longer treat him as one.
  Object().SetTag("Untagged");
  SpeakOneOf(defeatDialogues);
  // If play has already resumed, the section is not skipped a second time, but the kill still
  // counts.
  if (GameManager::GameState() != GAMESTATE::Playing) {
    GameManager::SetGameState(GAMESTATE::Playing);
    GameManager::LevelManager()->JumpToNextSection();
  }
  GameManager::SetBossKilledCount(SaturatingAdd(GameManager::BossKilledCount(), 1));
  GameManager::instance->BossDied();
  PlayerAnimationControl::CageBlastJump();
}

}  // namespace dravik
