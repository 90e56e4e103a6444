/*
 * Connects the game manager to the home screen's mission panel and to the popup that offers to
 * skip an objective. Showing the popup puts its screen on view and fills it with the hover that
 * the panel's last objective asks for. Hiding it sets the time scale to 1 and leads to the main
 * menu.
 */
#include "core/game_manager.h"
#include "core/gstrings.h"
#include "engine/animation/animator.h"
#include "engine/scene/type.h"
#include "meta/menus/menu_screen.h"
#include "meta/menus/menu_system.h"
#include "meta/missions/mission_item.h"
#include "meta/popups/clickable_popup.h"
#include "meta/store/armor_database.h"

namespace dravik {

void GameManager::DescribeMissions(Type<GameManager>& type) {
  type.Field("homeScreenMissionItem", &GameManager::homeScreenMissionItem);
  type.Field("missionActiveColor", &GameManager::missionActiveColor);
  type.Field("missionAvailableColor", &GameManager::missionAvailableColor);
  type.Field("missionCompletedColor", &GameManager::missionCompletedColor);
  type.Method("PopulateHomeScreenMission", &GameManager::PopulateHomeScreenMission);
  type.Method("PopulateMissionWindow", &GameManager::PopulateMissionWindow);
  type.Method("ShowSkipObjectivePop", &GameManager::ShowSkipObjectivePop);
  type.Method("HideSkipObjectivePop", &GameManager::HideSkipObjectivePop);
}

void GameManager::PopulateHomeScreenMission() { homeScreenMissionItem->ShowActiveMission(); }

void GameManager::ShowSkipObjectivePop() {
  menuSystem->ShowScreen(skipObjectivesMenu, MenuSystem::kQuickFade);
  const ArmorLevel* wanted = homeScreenMissionItem->WantedHover();
  // WantedHover is null when the last row has no objective or names no known hover; a default
  // ArmorLevel then supplies the picture and the name.
  const ArmorLevel hover = wanted ? *wanted : ArmorLevel();
  skipObjectivesMenu->Get<ClickablePopup>()->Show(
      hover.imageLogo, fmt::format("watch an Ad to skip the objective and get {} for free.", hover.name));
}

void GameManager::HideSkipObjectivePop() {
  Time::SetScale(1);
  skipObjectivesMenu->Get<Animator>()->SetBool(GStrings::COME, false);
  // Names its destination instead of calling GoBack, so the way out does not depend on the screen
  // history.
  menuSystem->ShowScreen(mainMenu, kScreenFade);
}

}  // namespace dravik
