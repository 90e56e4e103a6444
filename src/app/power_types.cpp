/*
 * Registers what the hero picks up, fires or is helped by: powerups and their spawners, coins and
 * credits, fuel and boosts, companions, rescued friends, and weapons.
 */
#include "app/component_types.h"
#include "engine/scene/type.h"
#include "hero/companions/cheeky_robot.h"
#include "hero/companions/giant_robot.h"
#include "hero/companions/magnet_control.h"
#include "hero/companions/zorin.h"
#include "hero/powers/boost_control.h"
#include "hero/powers/collectables.h"
#include "hero/powers/credit_powers.h"
#include "hero/powers/fuel.h"
#include "hero/powers/move_to_player.h"
#include "hero/powers/pavo_energy.h"
#include "hero/powers/powerup_manager.h"
#include "hero/powers/powerup_spawner.h"
#include "hero/powers/speed_powers.h"
#include "hero/rescue/cage.h"
#include "hero/rescue/friend_faces.h"
#include "hero/weapons/bombs.h"
#include "hero/weapons/homing_missiles.h"
#include "hero/weapons/missile_powerups.h"
#include "hero/weapons/pavo_missile.h"
#include "hero/weapons/player_weapon_type.h"
#include "world/missiles/missile_base.h"

namespace dravik {

// The names are template arguments, so a misspelt one stops the build, while a forgotten one still
// compiles.
void RegisterPowerTypes() {
  Types::Register<PowerupManager, PowerupSpawner, PowerupSpawnPoint, PlayerSpecialPoweups, PowerUpVisibility>();
  Types::Register<MoveToPlayer, PowerupCollectable, CoinCollectable, BagOfCredits, BonusCredits>();
  // GameManager's reference _boostControl is required, so BoostControl has to be known wherever a
  // GameManager is loaded.
  Types::Register<BoostControl, BoostInitState, SpeedBoost, SlowMotion, Fuel, FuelManager, PavoEnergy>();
  Types::Register<CheekyRobotPower, CheekyRobotControl, GiantRobotSmash, GiantRobotControl>();
  Types::Register<TrafficClear, ZorinControl, Magnetize, MagnetControl>();
  Types::Register<Faces, FriendSaveNotifier, CageControl, CageCollectable, FreeAFriend, HoverFriendSelection>();
  Types::Register<PlayerWeaponType, RollingBomb, MultiBombObject, MultiBombElement, RoadOfFire>();
  Types::Register<MissilePowerup, GorillaMissilePowerup, PavoHomingMissile, MissileHomingGorilla>();
  Types::Register<PavoMissile, PavoDamage, Projectile>();
  // No other list holds these two, so an enemy missile from RegisterBossTypes that also carries
  // one of them depends on this line.
  Types::Register<MissileCollision, MissileDamage>();
}

}  // namespace dravik
