#pragma once

#include "meta/menus/menu_screen.h"

namespace dravik {

struct ArmorLevel;
class ArmorItem;
class HPLevelGrpItem;
class WeaponItem;

/// The screen where coins buy hovers, hit points and weapons. Its rows are made anew whenever anything changes.
class StoreMenu final : public MenuScreen {
 public:
  static inline Ref<StoreMenu> instance;

  static void Describe(Type<StoreMenu>& type);

  void Show(float fade, TransitionDirection direction, Callback callback) override;
  void ExitStore();

  void SetupHPItems();
  void SetupArmorItems();
  void SetupWeaponItems();
  /// Shows the wallet.
  void RefreshItemStatus();
  /// What is affordable changes in all three sections, whichever of them the coins were spent in.
  void RefreshAfterPurchase();

  void ShowHpWindow() { ShowSection(storeHPStatsWindow); }
  void ShowArmorWindow() { ShowSection(storeArmorStatsWindow); }
  void ShowWeaponsWindow() { ShowSection(weaponStatusWindow); }

  /// Asks whether to buy the hover of that row.
  void ShowGotArmorPop(Ref<ArmorItem> item, const ArmorLevel& level);
  /// The popup's two answers: buy it, or leave it.
  void CloseGotArmorPop();
  void CancelGotArmorPop();

 private:
  void OnCreated() override;
  void ShowSection(Ref<SceneObject> section);
  Routine ScrollToNextPurchase();

  Ref<HPLevelGrpItem> hpLevelGrpItem;
  Ref<SceneObject> characterHPContent;
  Ref<SceneObject> storeHPStatsWindow;
  Ref<Label> availableFunds;
  Ref<ArmorItem> armorItem;
  Ref<SceneObject> characterArmorContent;
  Ref<SceneObject> storeArmorStatsWindow;
  Ref<Toggle> toggleArmor;
  Ref<Animator> gotArmorPop;
  Ref<Label> textGotArmorname;
  Ref<Label> textGotArmorCost;
  Ref<Image> ImageGotArmor;
  Ref<ArmorItem> purchasedArmorItem;
  Ref<WeaponItem> weaponItem;
  Ref<SceneObject> weaponStatusWindow;
};

}  // namespace dravik
