#pragma once

#include <functional>

#include "core/prelude.h"

namespace dravik {

class IShootable;
class MissileHomingGorilla;
class PavoHomingMissile;
struct SWeapon;

/// The front of the hero figure's state machine. The static operations act on the model that was enabled last, and do
/// nothing without one. It also varies his idling, and leaves a mark where he crashed.
class PlayerAnimationControl final : public Component {
 public:
  static void Describe(Type<PlayerAnimationControl>& type);

  static Ref<Animator> PavoAnimator() { return instance ? instance->pavoAnim : nullptr; }
  static bool IsJumping();

  static void Jump() { Set("Jump", true); }
  static void DravikHit() { Set("HIT", true); }
  static void Die();
  static void Revive() { Set("Revive", true); }
  static void StartFlying() { Set("Flying", true); }
  static void StopFlying() { Set("Flying", false); }
  static void FaceVillain() { Set("FACE_BOSS", true); }
  static void FaceObstacles() { Set("FACE_BOSS", false); }
  static void CageBlastJump();
  static void ResetTriggers();
  static void ResetAnimationTrigger(const std::string& trigger) { Set(trigger, false); }
  static void setPlayerAnim(float steerValue);

  // Each sets the trigger of a throw, and fires when the weapon leaves his hand.
  static void ShootBomb(std::string_view trigger, Ref<IShootable> shootable, const SWeapon& sWeapon);
  static void ShootAtEnemy(std::string_view trigger, Ref<PavoHomingMissile> missile);
  static void ShootAtGorilla(std::string_view trigger, Ref<MissileHomingGorilla> missile, Ref<SceneObject> target);

  void StopDosku();
  void doskuObjectStop();
  void DoskuKhao();
  void DoskuDekhao();

 private:
  /// Sets or clears a bool or a trigger.
  static void Set(std::string_view parameter, bool value);
  static void Throw(std::string_view trigger, std::function<void()> fire);

  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnDestroyed() override;
  void OnGameMenus();
  void GameManager_OnGamePlaying();

  Routine IdleChange();
  void PickShowCase();
  Routine CheerSoon();
  Routine FireAfterThrow(std::function<void()> fire);

  static inline Ref<PlayerAnimationControl> instance;
  Ref<Animator> pavoAnim;
  /// The mark left at the crash site.
  Ref<SceneObject> doskuObject, doskuParent;
  Vec3 initPosition{0};
  RoutineHandle idleEnum;
  bool inMenus = true;
};

}  // namespace dravik
