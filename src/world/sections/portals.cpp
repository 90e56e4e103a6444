/*
 * Loads a block's portal with the look of its section's theme, and shows that look when the player
 * reaches the portal. SetProperties runs while a block is being laid and only stores the colour
 * and the sky; OnContactEnter applies them later. Both components bend the road through BendRoad.
 */
#include "world/sections/portals.h"

#include "core/game_manager.h"
#include "core/gstrings.h"
#include "core/level/level_manager.h"
#include "core/sound_manager.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/environment.h"
#include "engine/scene/type.h"
#include "hero/camera/cam_follow.h"
#include "meta/hud/hud.h"
#include "meta/menus/menu_system.h"

namespace dravik {
namespace {

/// Above this rating every portal bends the road anew.
constexpr int kLastStraightRating = 8;

void BendRoad(bool upOrDown, bool sideways) {
  if (!CamFollow::instance) return;
  // The reset precedes the new bends, and with both flags false it is all that happens.
  CamFollow::instance->CurvedWorldReset();
  if (upOrDown) CamFollow::instance->CurvedWorldStrength();
  if (sideways) CamFollow::instance->CurvedWorldSide();
}

}  // namespace

void PortalProperties::Describe(Type<PortalProperties>& type) {
  type.Field("portalEnterClip", &PortalProperties::portalEnterClip)
      .Field("FogColor", &PortalProperties::fogColor)
      .Field("SkyMaterial", &PortalProperties::skyMaterial)
      .State("hasTouched", &PortalProperties::hasTouched);
}

void PortalProperties::OnContactEnter(SceneObject& other) {
  // The flag makes the first contact from the player's layer the only one that counts while it is
  // set.
  if (hasTouched || other.Layer() != GStrings::PlayerLYR) return;
  hasTouched = true;
  // Without a sky the fog colour is left alone too, so the two change together.
  if (skyMaterial) {
    Environment::SetFogColor(fogColor);
    Environment::SetSky(skyMaterial);
  }
  if (portalEnterClip) SoundManager::PlayDialogue(portalEnterClip);
  // A rating of 8 leaves the road as it is, and 9 bends it both ways.
  if (GameManager::instance->difficultyRating > kLastStraightRating) BendRoad(true, true);
}

void NextThemeProperties::Describe(Type<NextThemeProperties>& type) {
  type.Field("isCurveStrength", &NextThemeProperties::isCurveStrength)
      .Field("isCurveSide", &NextThemeProperties::isCurveSide)
      .Method("SetProperties", &NextThemeProperties::SetProperties)
      .Method("CurvedWorld", &NextThemeProperties::CurvedWorld);
}

void NextThemeProperties::SetProperties(Ref<PortalProperties> portal) {
  const LevelSection& section = *Get<LevelSection>();
  LevelManager& level = *GameManager::LevelManager();
  // A theme without an entry leaves the portal with the look it already has.
  if (const ThemeProperty* look = level.themeProperties->Find(section.theme)) {
    portal->SetFogColor(look->fogColor);
    portal->SetSkyMaterial(look->skyMaterial);
    if (CamFollow::instance) CamFollow::instance->SetStreakColor(look->fogColor);
  }
  if (section.sectionType == SectionType::BOSS) GameManager::MenuSystem()->HUD()->ShowVillainAheadPop();
  // Boss themes are told by their enum name, so a new one must contain BOSS to stay out of the
  // available themes.
  if (EnumName(section.theme).find("BOSS") == std::string_view::npos) level.MakeThemeAvailable(section.theme);
}

void NextThemeProperties::CurvedWorld() { BendRoad(isCurveStrength, isCurveSide); }

}  // namespace dravik
