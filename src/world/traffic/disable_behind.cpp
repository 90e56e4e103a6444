/*
 * Checks an object's position every two seconds and has the subclass hand it back once z is below
 * -8 or y below -10.
 */
#include "world/traffic/disable_behind.h"

#include "core/game_manager.h"
#include "world/traffic/enemy_car_engine.h"

namespace dravik {
namespace {

constexpr float kCheckPeriod = 2;
constexpr float kBehindZ = -8;
constexpr float kFallenY = -10;

}  // namespace

void BehindWatcher::OnEnabled() { Restart(distanceEnum, Watch()); }

Routine BehindWatcher::Watch() {
  for (;;) {
    co_await Seconds(kCheckPeriod);
    const Vec3 at = Object().Position();
    if (at.z < kBehindZ || at.y < kFallenY) HandBack();
  }
}

void DisableBehind::OnEnabled() {
  if (Get<EnemyCarEngine>()->IsStatic()) {
    // A static obstacle switches its watcher off before the routine ever starts.
    SetEnabled(false);
  } else {
    BehindWatcher::OnEnabled();
  }
}

void DisableBehind::HandBack() { Get<EnemyCarEngine>()->FakeDestroy(); }

void DisableBehindBoss::HandBack() { GameManager::ResetObject(Object(), GameManager::ObjectType::OBSTACLE); }

}  // namespace dravik
