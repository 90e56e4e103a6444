#pragma once

#include "core/prelude.h"

namespace dravik {

class ShipSkin;
class ShopItem;

/// A row that sells one shop item, which it makes from a template.
class ShopMenuItem : public Component {
 public:
  static void Describe(Type<ShopMenuItem>& type);

  virtual void UpdateStatus();
  virtual void OnPressed();

 protected:
  void OnCreated() override;

  Ref<ShopItem> item;
  Ref<Label> statusText;

 private:
  void OnEnabled() override { UpdateStatus(); }

  Ref<SceneObject> itemTemplate;
  Ref<SceneObject> costText;
  Ref<Label> costNumText;
  Ref<SceneObject> disabledOverlay;
};

/// A row that also says when its skin is the active one.
class ShipSkinMenuItem final : public ShopMenuItem {
 public:
  static void Describe(Type<ShipSkinMenuItem>& type);

  Ref<ShipSkin> Skin() const;
  void UpdateStatus() override;
  /// Skins earn no achievement.
  void UpdateAchievement() {}
};

/// A price button that can be greyed out.
class BuyButton final : public Component {
 public:
  static void Describe(Type<BuyButton>& type);

  void Activate();
  void Deactivate();

 private:
  Ref<Button> button;
  Ref<Image> buttonImage;
  Ref<Label> priceText;
};

}  // namespace dravik
