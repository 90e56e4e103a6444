/*
 * Loads the hit-point, armor and weapon databases through one component, which the store's screens
 * reach by its shared instance. At the start the player's stat is updated once all three databases
 * are set; InitPlayerHealth called by itself leaves that update out.
 */
#include "meta/store/health_manager.h"

#include "core/game_manager.h"
#include "engine/scene/type.h"

namespace dravik {

void HealthManager::Describe(Type<HealthManager>& type) {
  // The missions ask which hovers are owned when they start.
  type.GoesFirst(50);
  type.Field("hPDatabase", &HealthManager::hPDatabase).Required();
  type.Field("armorDatabase", &HealthManager::armorDatabase).Required();
  type.Field("weaponDatabase", &HealthManager::weaponDatabase).Required();
  type.Method("InitPlayerHealth", &HealthManager::InitPlayerHealth);
}

void HealthManager::CheckContent() const {
  hPDatabase->CheckContent();
  armorDatabase->CheckContent();
}

void HealthManager::InitPlayerHealth() {
  hPDatabase->SetHP();
  armorDatabase->SetArmor();
  weaponDatabase->SetWeapons();
}

void HealthManager::OnStarted() {
  InitPlayerHealth();
  GameManager::instance->UpdatePlayerStat();
}

}  // namespace dravik
