/*
 * Defines what happens when a pick-up reaches the hero: a power-up goes to PowerupManager and back
 * to its pool, while a coin applies its power directly and is parked among the left coins.
 */
#include "hero/powers/collectables.h"

#include "core/game_manager.h"
#include "engine/content/project.h"
#include "engine/scene/type.h"
#include "hero/powers/powerup.h"
#include "hero/powers/powerup_manager.h"

namespace dravik {

void Collectable::Describe(Type<Collectable>& type) { type.Method("OnCollected", &Collectable::OnCollected); }

// Power() dereferences what it finds, so content without a power is rejected here.
void Collectable::CheckContent() const {
  if (!Object().GetInChildren<Powerup>()) throw BadContent("a collectable needs a power on its object or below");
}

Powerup& Collectable::Power() const { return *Object().GetInChildren<Powerup>(); }

void Collectable::JoinPowerupLayer() const { Object().SetLayer(Layers::Index("PowerupLYR")); }

void PowerupCollectable::Describe(Type<PowerupCollectable>& type) {
  type.Base<Collectable>().Field("isPowerUp", &PowerupCollectable::isPowerUp);
}

void PowerupCollectable::OnEnabled() {
  ListenWhileEnabled(GameManager::OnPowerActive, &PowerupCollectable::DestroyMe);
  ListenWhileEnabled(GameManager::OnGameOut, &PowerupCollectable::DestroyMe);
}

// The power is handed over before the object goes back to the pool.
void PowerupCollectable::OnCollected() {
  PowerupManager::OnPowerupCollected(Power(), isPowerUp);
  ReturnToPowerups(Object());
}

// Pick-ups not marked as power-ups ignore both events and stay where they are.
void PowerupCollectable::DestroyMe() {
  if (isPowerUp) ReturnToPowerups(Object());
}

void CoinCollectable::OnCollected() {
  Power().ApplyPowerup();
  Object().SetParent(GameManager::LeftCoins());
}

}  // namespace dravik
