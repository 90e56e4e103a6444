/*
 * Gives components one spelling for the names they look things up by, so that a mistyped one fails
 * to compile instead of quietly missing. The constants need no setup, but the two variables after
 * them hold mere defaults until OnCreated has run.
 */
#pragma once

#include "core/prelude.h"

namespace dravik {

/// The preference keys, tags and animation parameters that several components share, and whether the tutorial is due.
class GStrings final : public Component {
 public:
  static void Describe(Type<GStrings>& type);

  // Changing the text of a preference key cuts it off from the values already saved under it.
  static constexpr std::string_view ActiveDravikName = "ActiveDravikName";
  static constexpr std::string_view BigEnemiesKilledCount = "BigEnemiesKilledCount";
  static constexpr std::string_view IsMusicOn = "IsMusicOn";
  static constexpr std::string_view IsSFXOn = "IsSFXOn";
  static constexpr std::string_view ShownWeaponButton = "ShownWeaponButton";
  static constexpr std::string_view ThisRaceGorillaCount = "ThisRaceGorillaCount";
  static constexpr std::string_view TotalDayCount = "TotalDayCount";
  static constexpr std::string_view TotalGorillaCount = "TotalGorillaCount";
  static constexpr std::string_view TutGifted = "TutGifted";

  // IsHero compares this one with the tag of an object's root, so a touch by any part of the hero
  // counts.
  static constexpr std::string_view Player = "Player";
  static constexpr std::string_view Obstacle = "Obstacle";
  static constexpr std::string_view Enemy = "Enemy";
  static constexpr std::string_view Bullet = "Bullet";
  static constexpr std::string_view EnemyBullet = "EnemyBullet";

  static constexpr std::string_view COME = "COME";
  static constexpr std::string_view Jump = "Jump";
  static constexpr std::string_view Init = "Init";

  static inline int PlayerLYR = 0;
  static inline bool ShowTutorial = false;

 private:
  void OnCreated() override;
};

/// Whether `object` is the hero or a part of him.
inline bool IsHero(SceneObject& object) { return object.Root().HasTag(GStrings::Player); }

}  // namespace dravik
