/*
 * Runs a pick-up and the robot it brings. ApplyPowerup places an idle copy at a random side. If no
 * power is active when the robot is enabled, it takes the static instance and the power flag and
 * starts three routines: one times the stay, one varies the idle animation, one weaves. The timer,
 * the end of a run and Cancel all lead to Leave, which plays the exit and schedules GO to return
 * the robot to the pool.
 */
#include "hero/companions/cheeky_robot.h"

#include "core/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/scene/type.h"
#include "hero/companions/zorin.h"

namespace dravik {
namespace {

constexpr float kSide = 0.8f;
constexpr float kNearlyAtSide = 0.79f;
constexpr float kHeight = 0.35f;
constexpr float kDepth = 4;
constexpr float kRestAtSide = 3;
constexpr float kIdleStep = 0.25f;

}  // namespace

void CheekyRobotPower::Describe(Type<CheekyRobotPower>& type) {
  type.Base<ExclusivePowerup>()
      .Field("stayTime", &CheekyRobotPower::stayTime)
      .Field("cheekyRobot", &CheekyRobotPower::cheekyRobot)
      .Required();
}

void CheekyRobotPower::ApplyPowerup() {
  if (ZorinControl::Instance() || GameManager::isPumoEnabled || GameManager::GameState() == GAMESTATE::Boss ||
      GameManager::instance->isPowersActive) {
    return;
  }
  const Ref<SceneObject> cheeky = IdlePowerupCopy(cheekyRobot);
  if (!cheeky) return Complete();
  AnnounceWithBonus(creditBonus, stayTime, fadeInTime);
  // A draw of up to 5 out of 10 puts the robot on the left at -0.8, a higher one on the right at
  // 0.8.
  cheeky->SetPosition({Random::Range(0.f, 10.f) <= 5 ? -kSide : kSide, kHeight, kDepth});
  cheeky->SetRotation(cheekyRobot->Rotation());
  cheeky->SetParent(nullptr);
  MarkApplied();
  Schedule("Reset", stayTime);
}

void CheekyRobotPower::Cancel() {
  CheekyRobotControl::GoCheekyRobotGo();
  GameManager::instance->isPowersActive = false;
}

void CheekyRobotControl::Describe(Type<CheekyRobotControl>& type) {
  type.Base<RobotCompanion>()
      .State("route", &CheekyRobotControl::route)
      .Method("GoCheekyRobotGo", &CheekyRobotControl::GoCheekyRobotGo)
      .Method("GO", &CheekyRobotControl::GO);
}

void CheekyRobotControl::OnCreated() {
  initPosition = Object().Position();
  initRotation = Object().Rotation();
}

void CheekyRobotControl::OnEnabled() {
  ListenWhileEnabled(GameManager::OnGameOut, &CheekyRobotControl::GoCheekyRobotGo);
  if (GameManager::instance->isPowersActive) return ReturnToPowerups(Object());
  // A resume clears the power flag, so an earlier robot may still be out.
  GoCheekyRobotGo();
  // Set only after the call above, which reaches the earlier robot through this same reference.
  instance = this;
  anim->SetBool("GO", false);
  Restart(goEnum, Stay());
  ClaimPower();
  anim->Play("Base Layer.CrollixCome");
  Restart(idleChangeEnum, ChangeIdle());
  Restart(routeChangeEnum, Weave());
}

void CheekyRobotControl::OnDestroyed() { GiveUpPower(); }

Routine CheekyRobotControl::Stay() {
  co_await Seconds(stayDuration);
  Leave();
}

Routine CheekyRobotControl::ChangeIdle() {
  float target = kIdleStep * static_cast<float>(Random::Range(1, 5));
  float shown = target;
  anim->SetFloat("IdleChange", shown);
  for (;;) {
    // Climbs in quarters and wraps: after 0.75 comes 1, and after 1 comes 0.25, since 1.25 is over
    // the limit.
    target = target + kIdleStep > 1 ? kIdleStep : target + kIdleStep;
    if (GameManager::GameState() == GAMESTATE::Playing) {
      while (shown != target) {
        // MoveTowards lands exactly on the target, so the inequality test does end the loop. Going
        // from 0.25 to 0.5 takes a quarter of a second.
        shown = MoveTowards(shown, target, Time::Delta());
        anim->SetFloat("IdleChange", shown);
        co_await NextFrame();
      }
    }
    co_await Seconds(Random::Range(2.f, 4.f));
  }
}

Routine CheekyRobotControl::Weave() {
  SceneObject& robot = Object();
  const float depth = robot.Position().z;
  for (;;) {
    route = Route::NONE;
    co_await Seconds(kRestAtSide);
    route = robot.Position().x < 0 ? Route::RIGHT : Route::LEFT;
    const float direction = route == Route::RIGHT ? 1 : -1;
    const Vec3 goal{kSide * direction, kHeight, depth};
    // The direction factor lets one test serve both ways. Each step covers only a share of the
    // remaining gap, so the robot slows down near 0.8; leaving the loop at 0.79 and snapping to
    // the goal ends the crossing.
    while (robot.Position().x * direction < kNearlyAtSide) {
      robot.SetPosition(Lerp(robot.Position(), goal, Time::Delta()));
      co_await NextFrame();
    }
    robot.SetPosition(goal);
  }
}

void CheekyRobotControl::GoCheekyRobotGo() {
  if (instance) instance->Leave();
}

void CheekyRobotControl::Leave() {
  // A second call would outlast the first, and end whatever power runs by then.
  if (IsScheduled("GO")) return;
  Stop(routeChangeEnum);
  anim->SetBool("GO", true);
  Schedule("GO", destructionDelay);
}

void CheekyRobotControl::GO() {
  Object().SetPosition(initPosition);
  Object().SetRotation(initRotation);
  GiveUpPower();
  ReturnToPowerups(Object());
}

void CheekyRobotControl::GiveUpPower() {
  // A replaced robot reaches its GO later and must not clear the flag of the power that followed
  // it.
  if (instance.Pointer() != this) return;
  instance = {};
  if (GameManager::instance) GameManager::instance->isPowersActive = false;
}

}  // namespace dravik
