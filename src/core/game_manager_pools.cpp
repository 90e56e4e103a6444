/*
 * Lends out parked scene objects and takes them back. FindPools must run first, as the lookups go
 * through the pools it fills. Neither GetObject moves what it finds: the object stays a child of
 * its pool until the caller gives it another parent, and ResetObject puts it back.
 */
#include "core/game_manager.h"
#include "hero/powers/powerup_spawner.h"

namespace dravik {
namespace {

using ObjectType = GameManager::ObjectType;

/// In the order of ObjectType.
constexpr std::array kPoolNames = {"ObsPool",    "Powerups", "CoinStraight", "CoinCurve",
                                   "CoinZigZag", "CoinBag",  "Friends"};

// Relies on the coin types lying side by side in ObjectType, from COIN_STRAIGHT to COIN_BAG.
bool IsCoinPool(ObjectType type) { return type >= ObjectType::COIN_STRAIGHT && type <= ObjectType::COIN_BAG; }

Ref<SceneObject> WarnIfNone(Ref<SceneObject> parked, const SceneObject& wanted) {
  if (!parked) Log::Warning("A pool has run dry: {}", wanted.Name());
  return parked;
}

}  // namespace

void GameManager::FindPools() {
  const Ref<SceneObject> poolRoot = Scene::FindWithTag("SceneObstacles");
  for (std::size_t i = 0; i < pools.size(); ++i) pools[i] = poolRoot->Find(kPoolNames[i]);
  leftCoins = poolRoot->Find("LeftCoins");
}

Ref<SceneObject> GameManager::GetObject(ObjectType coinType) {
  return IsCoinPool(coinType) ? WarnIfNone(Pool(coinType)->Child(0), *Pool(coinType)) : nullptr;
}

Ref<SceneObject> GameManager::GetObject(Ref<SceneObject> original, ObjectType type) {
  return IsCoinPool(type) ? nullptr : FindOrMakeObject(original, Pool(type));
}

Ref<SceneObject> GameManager::FindOrMakeObject(Ref<SceneObject> original, Ref<SceneObject> parent) {
  return original ? WarnIfNone(parent->Find(original->Name()), *original) : nullptr;
}

void GameManager::ResetObject(Ref<SceneObject> object, ObjectType type) {
  // Coin bags are not put back here, and nothing is while there is no manager.
  if (!object || !instance || type == ObjectType::COIN_BAG) return;
  object->SetParent(Pool(type));
  if (type == ObjectType::POWERUP) PowerupSpawner::willSpawnPoweups = true;
}

}  // namespace dravik
