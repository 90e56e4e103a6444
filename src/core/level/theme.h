#pragma once

#include "core/prelude.h"

namespace dravik {

/// The four worlds, each in its plain, boss, cloud and water form. The names are stored in the preferences.
enum class Theme {
  TRIKON_TAPU,
  RAAT_KI_NAGRI,
  TOY_LAND,
  BARAF_KI_NAGRI,
  BOSS_AREA_TRIKON_TAPU,
  BOSS_AREA_RAAT_KI_NAGRI,
  BOSS_AREA_TOY_LANDU,
  BOSS_AREA_BARAF_KI_NAGRI,
  TRIKON_TAPU_CLOUD,
  RAAT_KI_NAGRI_CLOUD,
  TOY_LAND_CLOUD,
  BARAF_KI_NAGRI_CLOUD,
  TRIKON_TAPU_WATER,
  RAAT_KI_NAGRI_WATER,
  TOY_LAND_WATER,
  BARAF_KI_NAGRI_WATER,
};

struct ThemeProperty {
  static void Describe(Type<ThemeProperty>& type);

  Theme theme = Theme::TRIKON_TAPU;
  Color fogColor;
  Asset<Sky> skyMaterial;
};

/// The fog and the sky of every theme.
struct ThemeProperties {
  static void Describe(Type<ThemeProperties>& type);

  /// Null for a theme without an entry.
  const ThemeProperty* Find(Theme theme) const;

  std::vector<ThemeProperty> themeProperty;
};

}  // namespace dravik
