#include "app/component_types.h"
#include "engine/scene/type.h"
#include "hero/powers/collectables.h"
#include "hero/powers/credit_powers.h"
#include "hero/powers/move_to_player.h"
#include "hero/powers/powerup_manager.h"
#include "hero/powers/powerup_spawner.h"
#include "world/missiles/missile_base.h"

namespace dravik {

void RegisterPowerTypes() {
  Types::Register<PowerupManager, PowerupSpawner, PowerupSpawnPoint, PlayerSpecialPoweups, PowerUpVisibility>();
  Types::Register<MoveToPlayer, PowerupCollectable, CoinCollectable, BagOfCredits, BonusCredits>();
  Types::Register<MissileCollision, MissileDamage>();
}

}  // namespace dravik
