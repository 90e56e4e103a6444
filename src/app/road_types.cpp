/*
 * Registers what the endless road is made of: its sections and portals, the obstacle patterns,
 * traffic, gorillas and coins. Game::Start reaches it through RegisterComponentTypes, ahead of
 * SceneLoader::LoadNow.
 */
#include "app/component_types.h"
#include "engine/scene/type.h"
#include "world/coins/coin_makers.h"
#include "world/coins/coin_section.h"
#include "world/patterns/obstacle_generator.h"
#include "world/patterns/obstacle_pattern.h"
#include "world/patterns/obstacle_pattern_manager.h"
#include "world/patterns/patterns_merges.h"
#include "world/patterns/theme_piece_info.h"
#include "world/sections/block_sections.h"
#include "world/sections/fog.h"
#include "world/sections/portals.h"
#include "world/sections/road_behind.h"
#include "world/traffic/activators.h"
#include "world/traffic/disable_behind.h"
#include "world/traffic/enemy_car_engine.h"
#include "world/traffic/gorilla.h"

namespace dravik {

void RegisterRoadTypes() {
  Types::Register<SequentialSection, RandomSection, SectionSequence, RoadBehind>();
  Types::Register<PortalProperties, NextThemeProperties, FogColorBossTunnel, FogFly>();
  // Boss fights use separate types, such as BossObstaclePattern and BossObstaclePatternManager,
  // which RegisterBossTypes lists.
  Types::Register<Obstacle, ObstaclePattern, ObstaclePatternManager, ObstacleGenerator, PatternsMerges>();
  Types::Register<ThemePieceInfo, Pattern, PatternManager>();
  Types::Register<EnemyCarEngine, EnemyCarReady, DisableBehind, DisableBehindBoss>();
  Types::Register<ActivatorLink, ObstacleActivator, ObstacleAnimator>();
  // GorillaMissilePowerup and MissileHomingGorilla are registered with the weapons, in
  // RegisterPowerTypes.
  Types::Register<GorillaEngine, GorillaControl, GorillaAnimationEvents>();
  Types::Register<CoinSection, ChildCoinPosition, MakeCoinReserve, coinsmerge, CoinSpawner>();
}

}  // namespace dravik
