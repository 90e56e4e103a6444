/*
 * Runs the ride in the giant robot. ApplyPowerup makes the hero invincible, starts the change of
 * speed and prepares him before the pooled robot becomes his child. The robot, once enabled,
 * becomes the static instance and times its own stay. That timer, Cancel and the return to the
 * menus all take the present robot off through GoGiantRobotGo before the hero is restored, and the
 * robot goes back to the pool afterwards.
 */
#include "hero/companions/giant_robot.h"

#include "core/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/scene/type.h"
#include "engine/storage/prefs.h"
#include "hero/companions/zorin.h"
#include "hero/invincible_looks.h"
#include "hero/player_control.h"

namespace dravik {
namespace {

/// The countdown also covers the slowing down after the ride.
constexpr float kCountdownExtra = 2;

}  // namespace

void GiantRobotSmash::Describe(Type<GiantRobotSmash>& type) {
  type.Base<ExclusivePowerup>()
      .Field("stayTime", &GiantRobotSmash::stayTime)
      .Field("fadeOutTime", &GiantRobotSmash::fadeOutTime)
      .Field("boostAmount", &GiantRobotSmash::boostAmount)
      .Field("blastFx", &GiantRobotSmash::blastFx)
      .Field("giantRobot", &GiantRobotSmash::giantRobot)
      .Required();
}

void GiantRobotSmash::ApplyPowerup() {
  GameManager& game = *GameManager::instance;
  if (ZorinControl::Instance() || GameManager::isPumoEnabled || game.isPowersActive) return;
  const Ref<SceneObject> robot = GameManager::FindOrMakeObject(giantRobot, GameManager::Powerups());
  // Tested before the hero is touched, so a missing robot leaves no invincibility or speed change
  // to undo.
  if (!robot) return Complete();

  PlayerControl& hero = *GameManager::Player();
  Prefs::AddInt("RobotCollected", 1);
  hero.isInvincible = true;
  // The default stay of 15 seconds shows as a countdown of 17.
  AnnounceWithBonus(creditBonus, stayTime + kCountdownExtra, fadeInTime);
  InvincibleLooks::SetInvincibleMaterial();
  game.SpeedUp(boostAmount, fadeInTime, fadeOutTime, stayTime, this);
  hero.SetForGiantRobot();
  if (const Ref<SceneObject> blast = GameManager::FindOrMakeObject(blastFx, GameManager::Powerups())) {
    blast->SetPosition(kZero);
    blast->SetRotation(kNoRotation);
  }

  robot->SetParent(hero.Object());
  robot->SetLocalRotation(kNoRotation);
  const Vec3 place = hero.Object().Position();
  // Set in world space after the parenting, with the height forced to 0, so the robot stands at
  // ground level even if the hero is in the air.
  robot->SetPosition({place.x, 0, place.z});
  MarkApplied();
}

void GiantRobotSmash::Cancel() {
  GiantRobotControl::GoGiantRobotGo();
  GameManager::Player()->UnsetForGiantRobot();
  GameManager::instance->CallResetPowerup();
}

void GiantRobotControl::Describe(Type<GiantRobotControl>& type) {
  type.Base<RobotCompanion>()
      .Method("ComeGiantRobotCome", &GiantRobotControl::ComeGiantRobotCome)
      .Method("GoGiantRobotGo", &GiantRobotControl::GoGiantRobotGo)
      .Method("GoGiantRobot", &GiantRobotControl::GoGiantRobot)
      .Method("ResetPowerup", &GiantRobotControl::ResetPowerup);
}

void GiantRobotControl::OnEnabled() {
  ListenWhileEnabled(GameManager::OnGameMenus, &GiantRobotControl::Disappear);
  if (GameManager::instance->isPowersActive) return;
  // A resume clears the power flag, so the hero may still be in an earlier robot.
  GoGiantRobotGo();
  instance = this;
  Schedule("GoGiantRobot", stayDuration);
  ClaimPower();
}

void GiantRobotControl::OnStarted() { GameManager::Player()->isInvincible = true; }

void GiantRobotControl::OnDestroyed() {
  // A robot that is already leaving has given up the instance, so its destruction doesn't end a
  // later power.
  if (instance.Pointer() == this && GameManager::instance) GameManager::instance->isPowersActive = false;
}

void GiantRobotControl::ComeGiantRobotCome() {
  if (instance) instance->anim->SetBool("COME", true);
}

void GiantRobotControl::GoGiantRobotGo() {
  if (!instance) return;
  // Emptying the reference first makes a second call do nothing while this robot is on its way
  // out.
  GiantRobotControl& robot = *std::exchange(instance, {});
  robot.anim->SetBool("GO", true);
  robot.Object().SetParent(nullptr);
  // GoGiantRobot acts on whichever robot is present, so a timer left running could dismiss the
  // next one and restore the hero in the middle of that ride.
  robot.CancelScheduled("GoGiantRobot");
  robot.Schedule("ResetPowerup", robot.destructionDelay);
}

void GiantRobotControl::GoGiantRobot() {
  GoGiantRobotGo();
  GameManager::Player()->UnsetForGiantRobot();
}

void GiantRobotControl::Disappear() {
  // Only the ridden robot restores the hero. One that is already leaving skips this and just goes
  // back to the pool.
  if (instance.Pointer() == this) GoGiantRobot();
  // Drops the delayed return, which GoGiantRobot may have scheduled a moment ago, because the
  // robot is returned at once below.
  CancelScheduled();
  ResetPowerup();
}

void GiantRobotControl::ResetPowerup() { ReturnToPowerups(Object()); }

}  // namespace dravik
