/*
 * Fills the stats window from the databases of HealthManager, the missions and the kill counts of
 * GameManager. SetStats runs on each enabling and reads all the values afresh, so nothing is
 * cached between visits. The three bars share ShowLevel, and ShowBadges rebuilds the row of badges
 * from scratch.
 */
#include "meta/home/player_stats_ui.h"

#include "core/game_manager.h"
#include "engine/scene/type.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "meta/missions/mission.h"
#include "meta/missions/mission_control.h"
#include "meta/store/health_manager.h"
#include "meta/store/rows.h"

namespace dravik {
namespace {

constexpr Color kEarned = kWhite;
constexpr Color kNotEarned = kWhite.WithAlpha(0.5f);

// Cuts the fractions off both numbers, so that the bar and its caption agree: an average level of
// 2.67 counts as 2. The range is set first, so that the value meets the new maximum and not the
// one from an earlier visit.
void ShowLevel(Slider& slider, Label& label, float value, float maximum) {
  slider.SetRange(0, std::trunc(maximum));
  slider.SetValue(std::trunc(value));
  label.SetText(fmt::format("{} / {}", std::trunc(value), std::trunc(maximum)));
}

// The member pointer lets one loop average either the current or the highest levels. Converting
// before the division keeps the fraction: levels 1, 2 and 5 give 8 / 3, about 2.67. The list must
// hold at least one weapon, since its size is the divisor.
float Average(std::span<const Weapon> weapons, int SWeapon::*level) {
  int sum = 0;
  for (const Weapon& weapon : weapons) sum += weapon.*level;
  return static_cast<float>(sum) / static_cast<float>(weapons.size());
}

}  // namespace

void PlayerStatsUI::Describe(Type<PlayerStatsUI>& type) {
  type.Field("textHpRank", &PlayerStatsUI::textHpRank);
  type.Field("hpSlider", &PlayerStatsUI::hpSlider).Field("textHpLevel", &PlayerStatsUI::textHpLevel);
  type.Field("armorSlider", &PlayerStatsUI::armorSlider).Field("textArmorLevel", &PlayerStatsUI::textArmorLevel);
  type.Field("weaponSlider", &PlayerStatsUI::weaponSlider).Field("textWeaponLevel", &PlayerStatsUI::textWeaponLevel);
  type.Field("badgeContentGRP", &PlayerStatsUI::badgeContentGRP).Field("badgeImage", &PlayerStatsUI::badgeImage);
  type.Field("textBigEnemyKilled", &PlayerStatsUI::textBigEnemyKilled);
  type.Field("textBossKilled", &PlayerStatsUI::textBossKilled).Method("SetStats", &PlayerStatsUI::SetStats);
}

void PlayerStatsUI::SetStats() {
  const HPDatabase& hitPoints = *HealthManager::instance->hPDatabase;
  const ArmorDatabase& hovers = *HealthManager::instance->armorDatabase;
  const auto& weapons = HealthManager::instance->weaponDatabase->Weapons;

  textHpRank->SetNumber(hitPoints.activeHPLevel.rank);
  // The full bar stands for the last level of the last group, so the groups must be in rising
  // order, and neither list may be empty.
  ShowLevel(*hpSlider, *textHpLevel, hitPoints.activeHPLevel.hpTotal, hitPoints.groups.back().hPLevels.back().hpTotal);
  ShowLevel(*armorSlider, *textArmorLevel, hovers.latestArmorLevel.armorTotal, hovers.Best().armorTotal);
  ShowLevel(*weaponSlider, *textWeaponLevel, Average(weapons, &SWeapon::currentLevel),
            Average(weapons, &SWeapon::maxLevel));
  ShowBadges();
  textBigEnemyKilled->SetNumber(GameManager::BigEnemiesKilledCount());
  textBossKilled->SetNumber(GameManager::BossKilledCount());
}

void PlayerStatsUI::ShowBadges() {
  // Clears the rows of the last visit first; otherwise each opening would add another set of
  // badges.
  RemoveRows<Image>(*badgeContentGRP);
  for (const Ref<Mission>& mission : MissionControl::GetAllMissions()) {
    Image& badge = AddRow(*badgeImage, *badgeContentGRP, mission->missionID);
    badge.SetPicture(mission->missionBadge);
    // Each mission gets a badge, finished or not; an unfinished one is drawn at half opacity.
    badge.SetColor(mission->missionState == MissionState::COMPLETE ? kEarned : kNotEarned);
  }
}

}  // namespace dravik
