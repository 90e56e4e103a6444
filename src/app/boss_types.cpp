/*
 * Makes villains, boss fights and the enemies' missiles known to the content loader.
 * RegisterComponentTypes calls it before the first scene loads. A new component needs its header
 * above and its name in a list here, and the compiler cannot notice a type that is left out.
 */
#include "app/component_types.h"
#include "engine/scene/type.h"
#include "world/boss/arena_section.h"
#include "world/boss/boss_attack.h"
#include "world/boss/boss_obstacle_pattern.h"
#include "world/boss/boss_triggers.h"
#include "world/missiles/enemy_launchers.h"
#include "world/missiles/vexor_attack.h"
#include "world/villains/enemy_ai.h"
#include "world/villains/enemy_effects.h"
#include "world/villains/grubol.h"
#include "world/villains/villain_engine.h"
#include "world/villains/villain_manager.h"
#include "world/villains/villain_placement.h"

namespace dravik {

void RegisterBossTypes() {
  Types::Register<ArenaSection, MakeBoss, BossMessenger>();
  Types::Register<VillainManager, VillainEngine, EnemyAI, VillainPlacement, VillainSpawn>();
  Types::Register<BossAttack, BossObstaclePattern, BossObstacleMover, BossObstaclePatternMover,
                  BossObstaclePatternManager>();
  // The hero's own missiles are registered in RegisterPowerTypes.
  Types::Register<FastStraight, FullHoming, SlightlyHoming, VexorAttack>();
  Types::Register<GrubolVillainSpawn, GrubolVillainEninge, GrubolBossMissileGift>();
  Types::Register<ManageEnemyFX, AnimationVariation>();
}

}  // namespace dravik
