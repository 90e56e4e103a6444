#pragma once

#include "meta/store/weapon_database.h"

namespace dravik {

/// One weapon's row in the store: a charge for coins, five for a video, and the next upgrade level.
class WeaponItem final : public Component {
 public:
  static void Describe(Type<WeaponItem>& type);

  void SetDetails(const Weapon& shown);
  void EquipThis();
  void RequestVideo();
  /// The video's reward. It needs no row, for the one that asked may have been replaced meanwhile.
  static void AdEquipThis(const Weapon& rewarded);
  void UpgradeThis();

 private:
  static void SetWeaponTDStatus(std::string_view name, std::string_view mark);

  /// The weapon as it is now, which a row that is about to be replaced may no longer show.
  const Weapon& Current() const;

  Ref<Image> imageLogo;
  Ref<Label> textTitle;
  Ref<Label> textLevel;
  Ref<Label> textAddedCount;
  Ref<Label> textUpgradePrice;
  Ref<Label> textEquipPrice;
  /// How far the weapon can be upgraded; `levelReached` lies over it.
  Ref<Slider> progress;
  Ref<Slider> levelReached;
  Ref<Button> buttonEquip;
  Ref<Button> buttonAdEquip;
  Ref<Button> buttonUpgrade;
  Ref<SceneObject> tickImage;
  std::string weaponName;
};

}  // namespace dravik
