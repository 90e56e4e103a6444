/*
 * Switches objects, buttons and panels when a component starts or is enabled. ScreenItem is the
 * fullest case: Show activates the panel and then animates it in, while Hide either deactivates it
 * at once or animates it out and deactivates it after a delay.
 */
#include "meta/effects/switches.h"

#include "core/gstrings.h"
#include "engine/animation/animator.h"
#include "engine/scene/type.h"
#include "engine/ui/button.h"
#include "meta/popups/popup.h"

namespace dravik {
namespace {

constexpr float kSelectDelay = 0.5f;

}  // namespace

void OnOffObjects::Describe(Type<OnOffObjects>& type) {
  type.Field("toBeDisabled", &OnOffObjects::toBeDisabled).Field("toBeAbled", &OnOffObjects::toBeAbled);
}

void OnOffObjects::OnStarted() {
  // An object named in both lists ends up active, since the second loop runs later.
  for (const Ref<SceneObject>& object : toBeDisabled) object->SetActive(false);
  for (const Ref<SceneObject>& object : toBeAbled) object->SetActive(true);
}

void OnEnableStartAnimation::OnEnabled() { ShowPopup(*Get<Animator>()); }

void EnableButtonOnEnable::Describe(Type<EnableButtonOnEnable>& type) {
  type.Field("button", &EnableButtonOnEnable::button);
}

void EnableButtonOnEnable::OnEnabled() { button->SetEnabled(true); }

// Hide is overloaded, so the cast picks the form without arguments; HideAfter makes the delayed
// form available under a name of its own.
void ScreenItem::Describe(Type<ScreenItem>& type) {
  type.Field("anim", &ScreenItem::anim)
      .Field("firstSelectedButton", &ScreenItem::firstSelectedButton)
      .Method("Show", &ScreenItem::Show)
      .Method("Hide", static_cast<void (ScreenItem::*)()>(&ScreenItem::Hide))
      .Method("HideAfter", &ScreenItem::HideAfter);
}

void ScreenItem::OnEnabled() {
  if (firstSelectedButton) Start(SelectFirst());
}

void ScreenItem::Show() {
  // The parent goes first because an object under an inactive parent is not active in the scene,
  // and Come waits for the animator to be active.
  if (const Ref<SceneObject> parent = Object().Parent()) parent->SetActive(true);
  Object().SetActive(true);
  if (anim) Start(Come());
}

void ScreenItem::Hide(float after, bool instantHide) {
  if (instantHide) return Hide();
  Start(Go(after));
}

Routine ScreenItem::Come() {
  co_await WaitUntilActive(anim);
  anim->SetBool(GStrings::COME, true);
}

Routine ScreenItem::Go(float after) {
  // A panel without an animator still stays up for the whole delay before it is deactivated.
  if (anim) anim->SetBool(GStrings::COME, false);
  co_await RealSeconds(after);
  Hide();
}

Routine ScreenItem::SelectFirst() {
  co_await RealSeconds(kSelectDelay);
  co_await EndOfFrame();
  firstSelectedButton->Select();
}

}  // namespace dravik
