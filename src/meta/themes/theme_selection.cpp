/*
 * Lets the player page through the world samples, and makes the one on view the road's start theme
 * at each step. UIThemes takes the presses, passes them to the ThemeSelection instance, and hides
 * an arrow when the answer says that the end has been reached. ThemeSelection keeps the index in
 * range, shows the one matching sample and has the level manager set up that theme. Each of the
 * two goes back to the first sample when it is enabled, and the arrows fit the index only if both
 * have done so.
 */
#include "meta/themes/theme_selection.h"

#include "core/game_manager.h"
#include "core/level/level_manager.h"
#include "engine/scene/type.h"
#include "engine/ui/button.h"

namespace dravik {
namespace {

/// The fog and the sky change at once.
void ChooseStartPoint(int startPoint) {
  LevelManager& level = *GameManager::LevelManager();
  level.SetStartThemeIndex(startPoint);
  level.InitializeThemeProperties(level.StartThemeIndex());
}

}  // namespace

void ThemeSelection::Describe(Type<ThemeSelection>& type) {
  type.Field("themeSamples", &ThemeSelection::themeSamples)
      .Property("Index", &ThemeSelection::Index)
      .Method("Initialize", &ThemeSelection::Initialize)
      .Method("SetNextTheme", &ThemeSelection::SetNextTheme)
      .Method("SetPreviousTheme", &ThemeSelection::SetPreviousTheme);
}

void ThemeSelection::CheckContent() const {
  // UIThemes shows the right arrow on opening without asking for the count, which is right only if
  // a second sample exists. An empty list would also make LastIndex() -1, and std::clamp needs an
  // upper bound that is not below the lower one.
  if (themeSamples.size() < 2) throw BadContent("there must be two theme samples or more");
}

bool ThemeSelection::SetNextTheme() {
  ShowSample(index + 1);
  // Uses the index after ShowSample has clamped it. With three samples, a step on from 2 asks for
  // 3, stays at 2 and answers true.
  ChooseStartPoint(index);
  return index == LastIndex();
}

bool ThemeSelection::SetPreviousTheme() {
  ShowSample(index - 1);
  ChooseStartPoint(index);
  return index == 0;
}

void ThemeSelection::ShowSample(int sample) {
  index = std::clamp(sample, 0, LastIndex());
  int i = 0;
  for (const Ref<SceneObject>& object : themeSamples) object->SetActive(i++ == index);
}

void UIThemes::Describe(Type<UIThemes>& type) {
  type.Field("leftButton", &UIThemes::leftButton)
      .Field("rightButton", &UIThemes::rightButton)
      .Field("buttonBack", &UIThemes::buttonBack)
      .Field("buttonPlay", &UIThemes::buttonPlay)
      .Field("lockedNote", &UIThemes::lockedNote)
      .Method("NextTheme", &UIThemes::NextTheme)
      .Method("PreviousTheme", &UIThemes::PreviousTheme)
      .Method("PlayButtonInteractivity", &UIThemes::PlayButtonInteractivity)
      .Method("EnterChosenTheme", &UIThemes::EnterChosenTheme)
      .Method("ButtonBackClicked", &UIThemes::ButtonBackClicked)
      .Method("PressBackButton", &UIThemes::PressBackButton);
}

void UIThemes::OnEnabled() {
  instance = this;
  isEntering = false;
  leftButton->SetActive(false);
  rightButton->SetActive(true);
  // The first world is always open.
  buttonPlay->SetInteractable(true);
  lockedNote->SetActive(false);
}

void UIThemes::NextTheme() {
  if (ThemeSelection::instance->SetNextTheme()) rightButton->SetActive(false);
  // A step forward leaves the first sample behind, so the left arrow returns whatever the answer
  // was. With two samples, one press goes from 0 to 1, which hides the right arrow and shows the
  // left.
  leftButton->SetActive(true);
  PlayButtonInteractivity();
}

void UIThemes::PreviousTheme() {
  if (ThemeSelection::instance->SetPreviousTheme()) leftButton->SetActive(false);
  rightButton->SetActive(true);
  PlayButtonInteractivity();
}

void UIThemes::PlayButtonInteractivity() {
  // One world more is open than the list has entries, as the first needs none: with one entry,
  // indexes 0 and 1 can be played and 2 is locked.
  const bool isOpen = ThemeSelection::instance->Index() <= std::ssize(GameManager::LevelManager()->availableThemes);
  buttonPlay->SetInteractable(isOpen);
  lockedNote->SetActive(!isOpen);
}

void UIThemes::EnterChosenTheme() {
  ChooseStartPoint(ThemeSelection::instance->Index());
  GameManager::LevelManager()->GoToStartSection();
  isEntering = true;
}

void UIThemes::ButtonBackClicked() {
  // The run's intro closes the screen with this button too, and the run must keep its start point, by which the
  // obstacles know how far down the road it began.
  if (!std::exchange(isEntering, false)) ChooseStartPoint(0);
}

void UIThemes::PressBackButton() { buttonBack->Click(); }

}  // namespace dravik
