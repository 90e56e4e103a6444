#pragma once

#include "hero/companions/companion.h"
#include "hero/powers/powerup.h"

namespace dravik {

/// Brings Zorin to clear the road.
class TrafficClear final : public ExclusivePowerup {
 public:
  static void Describe(Type<TrafficClear>& type);

  void ApplyPowerup() override;
  void Cancel() override;

 private:
  float stayTime = 10;
  Ref<SceneObject> zorin;
};

/// Flies ahead of the hero and wrecks the traffic: Zorin, or a freed friend on the hover.
class ZorinControl final : public Companion {
 public:
  static void Describe(Type<ZorinControl>& type);
  ZorinControl() : Companion(10, 3) {}

  static Ref<ZorinControl> Instance() { return instance; }
  static void ComeZorinCome();
  static void GoZorinGo();

 private:
  void OnEnabled() override;
  void OnContactEnter(SceneObject& other) override { WreckCar(other); }
  Routine GoZorin();
  void Leave();
  void ResetAndPoolZorin();

  static inline Ref<ZorinControl> instance;
  int pauseCount = 0;
};

}  // namespace dravik
