/*
 * Registers what the menus are built from: screens and popups, results, settings, photo and theme
 * screens, text and reward effects, and the controls for a remote cursor and VR. Scenes refer to
 * these types, so they must be known before the first scene is loaded; RegisterComponentTypes sees
 * to that.
 */
#include "app/component_types.h"
#include "engine/scene/type.h"
#include "meta/effects/reward_effects.h"
#include "meta/effects/switches.h"
#include "meta/effects/text_effects.h"
#include "meta/effects/ui_group_control.h"
#include "meta/hud/coin_text.h"
#include "meta/hud/hud.h"
#include "meta/menus/menu_system.h"
#include "meta/photo/screen_shot_cam_control.h"
#include "meta/photo/social_control.h"
#include "meta/popups/clickable_popup.h"
#include "meta/popups/info_popup.h"
#include "meta/popups/not_connected.h"
#include "meta/popups/timers.h"
#include "meta/popups/win_menu.h"
#include "meta/remote/cursor.h"
#include "meta/remote/platform_filters.h"
#include "meta/remote/vr_view.h"
#include "meta/results/restart_menu.h"
#include "meta/results/revive_buttons.h"
#include "meta/settings/button_animation.h"
#include "meta/settings/camera_effect_manager.h"
#include "meta/settings/pause_menu.h"
#include "meta/settings/toggle_initialisers.h"
#include "meta/themes/theme_selection.h"

namespace dravik {

void RegisterMenuTypes() {
  // GameManager::Describe marks its references menuSystem, coinText and infoPopup as required, so
  // the game's scene cannot do without the menu system, the coin text and the info popup.
  Types::Register<MenuScreen, MenuSystem, HUD, CoinText>();
  Types::Register<InfoPopup, NotConnected, ClickablePopup, ClockTimer, ForcedAdToRestart, GameModeButton, WinMenu>();
  Types::Register<RestartMenu, ReviveCoinCost, ReviveButtonStatus>();
  Types::Register<ThemeSelection, UIThemes, ScreenShotCamControl, SocialControl>();

  Types::Register<InitSoundToggle, InitToggle, InitItemToggle, InitToggleMonoVR, EffectsInit, CameraEffectManager>();
  Types::Register<ButtonAnimation, PauseMenuDistance, PauseSoundControl>();

  Types::Register<WordAnimation, SliderWithValue, BurstCoinAnimation, CoinParticle, BloomFadeControl>();
  Types::Register<HighScoreFxControl, OnOffObjects, OnEnableStartAnimation, EnableButtonOnEnable, ScreenItem>();
  Types::Register<UIGroupControl>();

  Types::Register<CursorLocation, MoveUiCursor, CustomInputModule, SelectionHighlight, PointerControl>();
  Types::Register<VRToggleSelect, VRButtonClick, VRMenuFix, VRArrow, HideInVRMode>();
  // The platform filters have no platform condition around them: a type missing from one build
  // would leave scenes that name it with an unknown component.
  Types::Register<OSControl, HideInAndroid, HighFPS, HideInTV, HideInIpad, HideInStandalone, HideLayoutOnTV>();
  Types::Register<HidePumoPowerUp, HideStandaloneInput, MonoStereoSwitch, WorldCurver>();
}

}  // namespace dravik
