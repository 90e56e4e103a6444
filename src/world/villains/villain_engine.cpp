/*
 * Moves a villain through his stay with coroutines. Enabling starts the flight to
 * destinationPosition, then a pause, then an endless drift between random points. The boss's
 * death, or the end of a visit outside a fight, replaces that with a retreat through random
 * waypoints, after which the object goes back to GameManager. Flight, drift and retreat share
 * moveEnum, so starting the retreat ends the drift and the two don't pull at the position
 * together.
 */
#include "world/villains/villain_engine.h"

#include "core/game_manager.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/type.h"
#include "hero/camera/cam_follow.h"
#include "hero/player_control.h"

namespace dravik {
namespace {

constexpr float kArenaHalfWidth = 2.5f;
constexpr float kFlyInRate = 20;
constexpr float kEntranceSeconds = 4;
/// How long he stays when he comes outside a fight.
constexpr float kVisitSeconds = 7;
constexpr float kSpeedGain = 0.01f;

constexpr int kRetreatLegs = 10;
constexpr float kRetreatDelay = 0.5f;
constexpr float kRetreatRate = 0.5f;
constexpr float kRetreatHalfWidth = 1.35f;
constexpr float kRetreatLowest = 0.64f, kRetreatHighest = 1.55f;

}  // namespace

void VillainEngine::Describe(Type<VillainEngine>& type) {
  type.Field("ren", &VillainEngine::ren).Required();
  type.Field("speed", &VillainEngine::speed)
      .Field("nearest", &VillainEngine::nearest)
      .Field("farthest", &VillainEngine::farthest)
      .Field("destinationPosition", &VillainEngine::destinationPosition)
      .Field("initPosition", &VillainEngine::initPosition)
      .State("initY", &VillainEngine::initY)
      .Property("villainTransform", &VillainEngine::villainTransform)
      .Method("WillMoveToSide", &VillainEngine::WillMoveToSide)
      .Method("NewTargetX", &VillainEngine::NewTargetX)
      .Method("SetInitY", &VillainEngine::SetInitY)
      .Method("SendVillainBack", &VillainEngine::SendVillainBack)
      .Method("DestroyMe", &VillainEngine::DestroyMe);
}

void VillainEngine::OnEnabled() {
  instance = this;
  GameManager::Player()->GetBossTransform(Object());
  ListenWhileEnabled(GameManager::OnGameMenus, &VillainEngine::DestroyMe);
  ListenWhileEnabled(GameManager::OnBossDie, &VillainEngine::SendVillainBack);
  // A body 1 wide gets 2.5 - 1 = 1.5, so his position is drawn between -1.5 and 1.5 across the
  // road.
  sideRoom = kArenaHalfWidth - ren->WorldBounds().Size().x;
  Restart(moveEnum, MoveToDestination());
  // The visit's seven seconds begin with the flight and include the four-second pause, which
  // leaves less than three for drifting. This routine stays out of moveEnum because it calls
  // SendVillainBack, which restarts moveEnum.
  if (!GameManager::IsInBossFight()) Start(LeaveAfterVisit());
}

void VillainEngine::EaseTowards(Vec3 target, float share) {
  Object().SetPosition(Lerp(Object().Position(), target, share));
}

Routine VillainEngine::MoveToDestination() {
  while (std::abs(Object().Position().z - destinationPosition.z) > 0.1f) {
    co_await NextFrame();
    EaseTowards(destinationPosition, Time::Delta() * kFlyInRate);
  }
  Object().SetPosition(destinationPosition);
  if (GameManager::GameState() == GAMESTATE::Boss) CamFollow::instance->MoveCamToVillain();
  co_await Seconds(kEntranceSeconds);
  co_await MoveVillain();
}

Routine VillainEngine::MoveVillain() {
  constexpr float kCloseEnough = 0.01f;
  for (;;) {
    // initY is read here, well after enabling, so the height that VillainManager::Place sets once
    // it has the villain still counts.
    const Vec3 target{Random::Range(-sideRoom, sideRoom), initY, Random::Range(nearest, farthest)};
    // The starting gap of one makes the loop run at least once. Height is not tested; the
    // SetPosition below brings it to initY exactly.
    for (Vec3 gap = kOne; std::max(gap.x, gap.z) > kCloseEnough; gap = glm::abs(target - Object().Position())) {
      co_await NextFrame();
      EaseTowards(target, Time::Delta() * speed);
    }
    Object().SetPosition(target);
    speed += Time::Delta() * kSpeedGain;
    co_await Seconds(Random::Range(0.5f, 1.f));
  }
}

Routine VillainEngine::LeaveAfterVisit() {
  co_await Seconds(kVisitSeconds);
  SendVillainBack();
}

void VillainEngine::SendVillainBack() {
  const Vec3 from = Object().Position();
  // From (0, 0, 5) to (0, 0, 100) a leg is 9.5, so the nine random waypoints lie at z 14.5, 24 and
  // so on to 90.5, before initPosition ends the list.
  const float leg = glm::distance(from, initPosition) / kRetreatLegs;
  std::vector<Vec3> waypoints;
  for (int k = 1; k < kRetreatLegs; ++k) {
    waypoints.push_back({Random::Range(-kRetreatHalfWidth, kRetreatHalfWidth),
                         Random::Range(kRetreatLowest, kRetreatHighest), from.z + k * leg});
  }
  waypoints.push_back(initPosition);
  Restart(moveEnum, MoveToStartPosition(std::move(waypoints)));
}

// Takes the list by value because the coroutine outlives the local one in SendVillainBack. For
// each waypoint t starts again at zero, and the leg ends once he is less than 0.5 short of it in
// z.
Routine VillainEngine::MoveToStartPosition(std::vector<Vec3> waypoints) {
  co_await Seconds(kRetreatDelay);
  for (const Vec3 waypoint : waypoints) {
    if (initPosition.z - Object().Position().z < 1) break;
    for (float t = 0; waypoint.z - Object().Position().z >= 0.5f;) {
      t += Time::Delta() * kRetreatRate;
      // The share does not shrink with the frame time, so it must not act while time stands still.
      if (Time::Delta() > 0) EaseTowards(waypoint, t);
      co_await NextFrame();
    }
    co_await NextFrame();
  }
  DestroyMe();
}

void VillainEngine::DestroyMe() { GameManager::ResetObject(Object(), GameManager::ObjectType::POWERUP); }

}  // namespace dravik
