#include "hero/near_miss_fx.h"

#include "core/game_manager.h"
#include "engine/particles/particle_emitter.h"
#include "engine/scene/type.h"

namespace dravik {
namespace {

/// What passes closer to his middle than this has gone under him, and blows on both sides.
constexpr float kUnderneath = 0.4f;

}  // namespace

void NearMissFx::Describe(Type<NearMissFx>& type) {
  type.Field("left", &NearMissFx::left).Required().Field("right", &NearMissFx::right).Required();
}

void NearMissFx::OnContactEnter(SceneObject& other) {
  if (!other.HasTag("Dodge") || !GameManager::IsInPlay()) return;
  const float side = other.Position().x - Object().Position().x;
  if (side < kUnderneath) left->Play();
  if (side > -kUnderneath) right->Play();
}

}  // namespace dravik
