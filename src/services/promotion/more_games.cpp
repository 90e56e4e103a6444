/*
 * Shows a promotion button once its content is ready, and keeps an object drifting about inside
 * its parent panel. The checker polls after each enabling; the mover works frame by frame and
 * takes a new random speed at each turn.
 */
#include "services/promotion/more_games.h"

#include "engine/scene/type.h"
#include "engine/ui/ui_rect.h"
#include "services/vad.h"

namespace dravik {
namespace {

constexpr float kCheckPeriod = 0.25f;
constexpr float kBorder = 60;
constexpr float kSlowest = 50, kFastest = 100;

}  // namespace

void MoreGamesChecker::Describe(Type<MoreGamesChecker>& type) {
  type.Field("mgButton", &MoreGamesChecker::mgButton).Required();
}

void MoreGamesChecker::OnEnabled() {
  mgButton->SetActive(false);
  Restart(checkEnum, Check());
}

Routine MoreGamesChecker::Check() {
  co_await NextFrame();
  while (!VAD::instance->IsCrossPromoReady()) co_await Seconds(kCheckPeriod);
  mgButton->SetActive(true);
}

void MoreGamesMover::Describe(Type<MoreGamesMover>& type) {
  type.Field("parent", &MoreGamesMover::parent).Required().Method("SetSpeed", &MoreGamesMover::SetSpeed);
}

void MoreGamesMover::SetSpeed() { speed = {Random::Range(kSlowest, kFastest), Random::Range(kSlowest, kFastest)}; }

void MoreGamesMover::OnFrame() {
  // Read every frame, because the panel has no size before its first layout and the window may change it.
  const Vec2 reach = parent->Size() / 2.0f - kBorder;
  const Vec3 position = Object().LocalPosition();
  for (const int axis : {0, 1}) {
    if (std::abs(position[axis]) < reach[axis]) continue;
    // The side decides the sign, which is not simply flipped, so an object still outside on the
    // next frame keeps heading inwards. A parent 520 wide gives a reach of 200: at -203 the sign
    // becomes 1, at 203 it becomes -1.
    sign[axis] = position[axis] <= -reach[axis] ? 1 : -1;
    SetSpeed();
    break;
  }
  Object().SetLocalPosition(position + Vec3(Time::Delta() * speed * sign, 0));
}

}  // namespace dravik
