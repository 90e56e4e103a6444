/*
 * Opens the day buttons of a row once, when the row starts, and registers what each kind of row
 * can do. A day opens when its position is no greater than the day index from DateTimeManager;
 * test mode or a debug build opens them all. Both derived types register DayButtonRow as their
 * base, and neither adds a start of its own.
 */
#include "meta/daily/day_selection.h"

#include "core/game_manager.h"
#include "engine/runtime/app.h"
#include "engine/scene/type.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "meta/daily/date_time_manager.h"
#include "meta/menus/menu_system.h"

namespace dravik {
namespace {

// A button with a single picture is just enabled; with four, pictures 1 and 2 are shown and 3
// stays as it was.
void Unlock(Button& button) {
  button.SetEnabled(true);
  // The first picture is the button's own; the next two show that the day is open.
  const std::vector<Ref<Image>> pictures = button.Object().GetAllInChildren<Image>();
  for (size_t i = 1; i <= 2 && i < pictures.size(); ++i) pictures[i]->SetEnabled(true);
}

}  // namespace

void DayButtonRow::Describe(Type<DayButtonRow>& type) {
  type.Field("dayButtons", &DayButtonRow::dayButtons).Field("testMode", &DayButtonRow::testMode);
}

void DayButtonRow::OnStarted() {
  // Days count from zero, so a day index of 2 opens three buttons. Later ones keep the state they
  // already had.
  for (int day = 0; day < std::ssize(dayButtons); ++day) {
    if (day <= DateTimeManager::GetDayIndex() || testMode || App::IsDebugBuild()) Unlock(*dayButtons[day]);
  }
}

void DayButtons::Describe(Type<DayButtons>& type) {
  type.Base<DayButtonRow>().Method("TransitionToHome", &DayButtons::TransitionToHome);
}

void DayButtons::TransitionToHome() {
  MenuSystem& menus = *GameManager::MenuSystem();
  menus.ShowScreen(menus.GetScreen("MainMenu"), MenuSystem::kFade);
}

void DaySelector::Describe(Type<DaySelector>& type) {
  type.Base<DayButtonRow>().State("selectedDay", &DaySelector::selectedDay);
  type.Method("ButtonSelectedDay", &DaySelector::ButtonSelectedDay);
}

}  // namespace dravik
