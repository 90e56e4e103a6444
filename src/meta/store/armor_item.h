#pragma once

#include "meta/store/armor_database.h"

namespace dravik {

/// One hover's row in the store.
class ArmorItem final : public Component {
 public:
  static void Describe(Type<ArmorItem>& type);

  /// Returns whether this is the hover that can be bought now.
  bool SetArmorItem(const ArmorLevel& shown);
  /// The row's button: does whichever of the next three fits.
  void Press();
  void ShowGotItPop();
  void ShowNotEnoughCoins();
  void OnAvailableButtonClick();
  /// Buys the hover if it is the next one and the coins are there.
  void PurchaseArmor();

 private:
  int RanksAboveOwned() const;
  bool CanBeBought() const;
  void SetButton(std::string_view text, Color tint);

  Ref<Image> imageLogo;
  Ref<Label> textTitle;
  Ref<Slider> sliderProgress;
  Ref<Label> textCost;
  Ref<Button> button;
  Ref<Label> textEquip;
  Ref<SceneObject> coinImage;
  Ref<SceneObject> yellowButton;
  Ref<Image> equipButton;
  Ref<Image> imageBG;
  Color achievedBGColor;
  Color activeBGColor;
  ArmorLevel level;
};

}  // namespace dravik
