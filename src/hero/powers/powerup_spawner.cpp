/*
 * Rolls for a pick-up on a road block and hangs an idle pooled copy on a random spawn point. The
 * shared willSpawnPoweups holds back further rolls once a pooled copy is placed; a caged friend
 * leaves that flag as it is.
 */
#include "hero/powers/powerup_spawner.h"

#include "core/game_manager.h"
#include "engine/scene/type.h"
#include "hero/powers/powerup.h"

namespace dravik {
namespace {

constexpr std::string_view kCageName = "cageGRP";

Ref<SceneObject> PlaceAt(Ref<SceneObject> pickup, SceneObject& point) {
  if (!pickup) return {};
  // The local pose is reset and then kept while parenting, so the pick-up lies exactly on the
  // point.
  pickup->SetLocalPosition(kZero);
  pickup->SetLocalRotation(kNoRotation);
  pickup->SetLocalScale(kOne);
  pickup->SetParent(point, Keep::Local);
  return pickup;
}

}  // namespace

void PowerupSpawner::Describe(Type<PowerupSpawner>& type) {
  type.Field("powerupFrequency", &PowerupSpawner::powerupFrequency)
      .Field("powerups", &PowerupSpawner::powerups)
      .State("willSpawnPoweups", &PowerupSpawner::willSpawnPoweups);
}

Ref<SceneObject> PowerupSpawner::SpawnPowerups(SceneObject& block) const {
  if (GameManager::GameState() != GAMESTATE::Playing || GameManager::instance->isPowersActive || !willSpawnPoweups) {
    return {};
  }
  const auto points = block.GetAllInChildren<PowerupSpawnPoint>();
  // At the default frequency of 0.25 a draw of 0.2 goes on, while 0.25 places nothing.
  if (points.empty() || powerups.empty() || Random::Value() >= powerupFrequency) return {};
  SceneObject& point = points[Random::Index(points.size())]->Object();
  const Ref<SceneObject> chosen = powerups[Random::Index(powerups.size())];
  // The cage's entry in the list only selects this route; the cage itself is looked up by name and
  // a point is drawn anew.
  if (chosen->Name() == kCageName) return SpawnCagedFriend(block);

  const Ref<SceneObject> pickup = PlaceAt(IdlePowerupCopy(chosen), point);
  // The flag falls only after a real placement, so an exhausted pool leaves the next block its
  // chance.
  if (pickup) willSpawnPoweups = false;
  return pickup;
}

Ref<SceneObject> PowerupSpawner::SpawnCagedFriend(SceneObject& block) {
  const auto points = block.GetAllInChildren<PowerupSpawnPoint>();
  if (points.empty()) return {};
  return PlaceAt(GameManager::Powerups()->Find(kCageName), points[Random::Index(points.size())]->Object());
}

void PlayerSpecialPoweups::Describe(Type<PlayerSpecialPoweups>& type) {
  type.Field("willSpawnPumoZorin", &PlayerSpecialPoweups::willSpawnPumoZorin);
}

}  // namespace dravik
