/*
 * Keeps the shared scenery under the oldest block while that block's origin is within the fog's
 * reach and no run is in play, and under the level's themes root otherwise.
 */
#include "world/sections/road_behind.h"

#include "core/game_manager.h"
#include "core/level/level_manager.h"
#include "engine/render/environment.h"
#include "engine/scene/type.h"

namespace dravik {

void RoadBehind::Describe(Type<RoadBehind>& type) { type.Field("scenery", &RoadBehind::scenery).Required(); }

void RoadBehind::OnLateFrame() {
  const LevelManager& level = *GameManager::LevelManager();
  const bool endShows = level.OldestBlock() == Object() && Object().Position().z > -Environment::FogEnd();
  const bool needed = endShows && !GameManager::IsInPlay();
  // A block that neither needs nor holds the scenery leaves it alone.
  if (needed != scenery->IsWithin(Object())) scenery->SetParent(needed ? Object() : *level.themesRoot, Keep::Local);
}

}  // namespace dravik
