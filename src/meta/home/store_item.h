#pragma once

#include "core/prelude.h"

namespace dravik {

/// One hover on the home screen's carousel. Enabling it puts the hero on that hover.
class StoreItem final : public Component {
 public:
  static void Describe(Type<StoreItem>& type);

  const std::string& ObjectName() const { return objectName; }
  const Asset<Picture>& Thumb() const { return vehicleThumb; }
  Ref<SceneObject> Figure() const { return figure; }
  int MaxUses() const { return maxUses; }
  int GetUsesLeft() const;
  void SetUsesLeftToMaximum();
  void SetActivePavoName();
  void ShowDemo();

  /// The hover was bought or given: the hero rides it from now on.
  void PurchaseThisPavo();
  void RentThisPavo();
  void ExitStoreAndStartGame();
  void BonusGiftPavo();
  void MakeThisBonusCar();

 private:
  void OnEnabled() override { ShowDemo(); }

  std::string objectName;
  /// The template of the hero on this hover.
  Ref<SceneObject> figure;
  int maxUses = 0;
  Asset<Picture> vehicleThumb;
  bool isThisBonusCar = false;
};

}  // namespace dravik
