#pragma once

#include "core/prelude.h"

namespace dravik {

class Powerup;

/// A pick-up that MoveToPlayer can bring to the hero.
class Collectable : public Component {
 public:
  static void Describe(Type<Collectable>& type);

  virtual void OnCollected() = 0;
  void CheckContent() const override;

 protected:
  /// The first power on its object or below.
  Powerup& Power() const;
  void JoinPowerupLayer() const;
};

/// A pooled pick-up that holds a power.
class PowerupCollectable final : public Collectable {
 public:
  static void Describe(Type<PowerupCollectable>& type);

  void OnCollected() override;

 private:
  void OnStarted() override { JoinPowerupLayer(); }
  void OnEnabled() override;
  void DestroyMe();

  /// It counts as the active power-up, and leaves the road when a companion comes or the run ends.
  bool isPowerUp = false;
};

/// A coin. Once taken it waits among the left coins until its layout fetches it back.
class CoinCollectable final : public Collectable {
 public:
  void OnCollected() override;
};

}  // namespace dravik
