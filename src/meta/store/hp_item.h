#pragma once

#include "meta/store/hp_database.h"

namespace dravik {

/// One hit-point level in the store.
class HPItem final : public Component {
 public:
  static void Describe(Type<HPItem>& type);

  void SetHPItem(const HPLevel& shown);
  /// Buys the level if it is the next one and the coins are there.
  void PurchaseHP();

 private:
  bool CanBeBought() const;

  Ref<Image> imageLogo;
  Ref<Label> textTitle;
  Ref<Label> textRank;
  Ref<Slider> sliderProgress;
  Ref<Label> textCost;
  Ref<Button> button;
  Ref<SceneObject> tickAchieved;
  Ref<SceneObject> plusImage;
  Ref<SceneObject> coinImage;
  Ref<Image> imageBG;
  Ref<Image> imagePurchaseBG;
  Color achievedBGColor;
  HPLevel level;
};

/// The store's row for one group of hit-point levels.
class HPLevelGrpItem final : public Component {
 public:
  static void Describe(Type<HPLevelGrpItem>& type);

  void Populate(const HPLevelGroup& group);

 private:
  Ref<HPItem> hPItem;
  Ref<SceneObject> buttonLock;
  /// Names the mission that opens the group.
  Ref<Label> textLock;
};

}  // namespace dravik
