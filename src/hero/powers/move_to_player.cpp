/*
 * Once ComeToPapa is called, draws a pick-up towards its target frame by frame, shrinking it on
 * the way, and reports it collected on arrival.
 */
#include "hero/powers/move_to_player.h"

#include "core/game_manager.h"
#include "engine/scene/type.h"
#include "hero/companions/magnet_control.h"
#include "hero/player_control.h"
#include "hero/powers/collectables.h"

namespace dravik {
namespace {

constexpr float kPullRate = 10;
constexpr Vec3 kPulledScale{0.25f};
constexpr float kArrivalDepth = 0.01f;

}  // namespace

void MoveToPlayer::Describe(Type<MoveToPlayer>& type) {
  type.State("willGo", &MoveToPlayer::willGo).Method("ComeToPapa", &MoveToPlayer::ComeToPapa);
}

void MoveToPlayer::ComeToPapa() {
  // Off its parent, the pick-up no longer moves or switches off with it.
  Object().SetParent(nullptr);
  willGo = true;
}

void MoveToPlayer::OnFrame() {
  if (!willGo) return;
  // The target is chosen anew each frame, so a pick-up changes course if the pet comes or goes.
  const SceneObject& target =
      MagnetControl::PumoInstance() ? *MagnetControl::PumoFollow() : GameManager::Player()->Object();
  const Vec3 goal = target.Position();
  SceneObject& pickup = Object();
  pickup.SetPosition(Lerp(pickup.Position(), goal, kPullRate * Time::Delta()));
  pickup.SetLocalScale(Lerp(pickup.LocalScale(), kPulledScale, kPullRate * Time::Delta()));
  // Only the distance in z counts as arrival; x and y may still be a little off.
  if (std::abs(pickup.Position().z - goal.z) >= kArrivalDepth) return;
  // Cleared first, so one pull collects once.
  willGo = false;
  if (const Ref<Collectable> collectable = Get<Collectable>()) collectable->OnCollected();
}

}  // namespace dravik
