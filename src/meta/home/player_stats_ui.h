#pragma once

#include "core/prelude.h"

namespace dravik {

/// Fills the stats window: hit points, armor, weapons, the missions' badges and the enemies beaten.
class PlayerStatsUI final : public Component {
 public:
  static void Describe(Type<PlayerStatsUI>& type);

  void SetStats();

 private:
  void OnEnabled() override { SetStats(); }
  void ShowBadges();

  Ref<Label> textHpRank;
  Ref<Slider> hpSlider;
  Ref<Label> textHpLevel;
  Ref<Slider> armorSlider;
  Ref<Label> textArmorLevel;
  Ref<Slider> weaponSlider;
  Ref<Label> textWeaponLevel;
  Ref<SceneObject> badgeContentGRP;
  Ref<Image> badgeImage;
  Ref<Label> textBigEnemyKilled;
  Ref<Label> textBossKilled;
};

}  // namespace dravik
