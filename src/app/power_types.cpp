#include "app/component_types.h"
#include "engine/scene/type.h"
#include "hero/powers/boost_control.h"
#include "hero/powers/collectables.h"
#include "hero/powers/credit_powers.h"
#include "hero/powers/move_to_player.h"
#include "hero/powers/pavo_energy.h"
#include "hero/powers/powerup_manager.h"
#include "hero/powers/powerup_spawner.h"
#include "hero/rescue/friend_faces.h"
#include "world/missiles/missile_base.h"

namespace dravik {

void RegisterPowerTypes() {
  Types::Register<PowerupManager, PowerupSpawner, PowerupSpawnPoint, PlayerSpecialPoweups, PowerUpVisibility>();
  Types::Register<MoveToPlayer, PowerupCollectable, CoinCollectable, BagOfCredits, BonusCredits>();
  Types::Register<BoostControl, BoostInitState, PavoEnergy>();
  Types::Register<Faces, FriendSaveNotifier>();
  Types::Register<MissileCollision, MissileDamage>();
}

}  // namespace dravik
