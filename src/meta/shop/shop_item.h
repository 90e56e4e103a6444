#pragma once

#include "core/prelude.h"

namespace dravik {

/// Something that coins buy, counted in the preferences under its identifier.
class ShopItem : public Component {
 public:
  static void Describe(Type<ShopItem>& type);

  int Cost() const { return cost; }
  int Count() const;
  bool IsOwned() const { return Count() > 0; }
  bool CanAfford() const;
  bool IsInventoryFull() const { return Count() >= maxInventoryCount; }

  bool TryPurchase();
  void RemoveFromInventory() { SetCount(0); }
  /// Puts an owned item to work, which uses up one of a consumable.
  void OnGameStarted();

  virtual void OnActivated() {}
  virtual void Apply() {}

 protected:
  std::string itemID = "UniqueID";

 private:
  void SetCount(int count);

  int cost = 1000;
  int maxInventoryCount = 3;
  bool isConsumable = false;
  bool ownByDefault = false;
};

/// A model for the hero to ride.
class ShipSkin final : public ShopItem {
 public:
  static void Describe(Type<ShipSkin>& type);

  bool IsActiveSkin() const;
  void SetAsActiveSkin();
  /// Puts the hero on this model, whichever skin is active.
  void SetTempModel();

  void OnActivated() override { SetAsActiveSkin(); }
  void Apply() override;

 private:
  void OnStarted() override { OnGameStarted(); }

  Ref<SceneObject> shipModel;
};

/// Multiplies the coins of a run.
class CreditMultiplier final : public ShopItem {
 public:
  static void Describe(Type<CreditMultiplier>& type);

  void Apply() override;

 private:
  float creditMultiplier = 2;
};

}  // namespace dravik
