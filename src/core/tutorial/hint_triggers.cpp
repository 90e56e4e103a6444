/*
 * Reacts to the hero entering and leaving the volumes of the tutorial's hints. TriggerTutorial
 * hands its hint to GameManager, which stops time, while AnimatedHintTrigger sets the time scale
 * and plays an animator itself, chosen by the input mode. Its volume is enabled only while the
 * game is playing. The two derived hints differ in their time scale and in the animator triggers
 * they clear.
 */
#include "core/tutorial/hint_triggers.h"

#include "core/game_manager.h"
#include "core/gstrings.h"
#include "engine/animation/animator.h"
#include "engine/physics/volume.h"
#include "engine/scene/type.h"
#include "hero/player_control.h"

namespace dravik {
namespace {

constexpr float kSidewaysTimeScale = 0.5f;
constexpr std::string_view kDirections[] = {"Up", "Left", "Right"};
constexpr std::string_view kSideways[] = {"Left", "Right"};
constexpr std::string_view kJump[] = {"Jump"};
constexpr std::string_view kJumpAndSideways[] = {"Jump", "Left", "Right"};

void ResetTriggers(Animator& animator, std::span<const std::string_view> triggers) {
  for (const std::string_view trigger : triggers) animator.ResetTrigger(trigger);
}

}  // namespace

void TriggerTutorial::Describe(Type<TriggerTutorial>& type) {
  type.Field("tutorialType", &TriggerTutorial::tutorialType);
}

void TriggerTutorial::CheckContent() const {
  if (tutorialType == TutorialType::NONE) throw BadContent("a hint without a tutorialType would stop time for good");
}

void TriggerTutorial::OnContactEnter(SceneObject& other) {
  if (IsHero(other)) GameManager::instance->ShowTutorial(tutorialType);
}

void TriggerTutorial::OnContactExit(SceneObject& other) {
  if (IsHero(other)) GameManager::instance->TutorialOff();
}

// `tiltAnim` is not listed here, because each derived class registers it under a name of its own:
// `anim` or `tapAnim`.
void AnimatedHintTrigger::Describe(Type<AnimatedHintTrigger>& type) {
  type.Field("swipeAnim", &AnimatedHintTrigger::swipeAnim).Required();
  type.Field("hideOnExit", &AnimatedHintTrigger::hideOnExit).Required();
  type.Field("triggerName", &AnimatedHintTrigger::triggerName);
}

void AnimatedHintTrigger::CheckContent() const {
  if (!Get<Volume>()) throw BadContent("a hint's trigger needs a volume");
}

void AnimatedHintTrigger::OnFrame() { SetArmed(GameManager::GameState() == GAMESTATE::Playing); }

void AnimatedHintTrigger::SetArmed(bool armed) {
  if (hideOnExit) hideOnExit->SetActive(armed);
  Get<Volume>()->SetEnabled(armed);
}

void AnimatedHintTrigger::OnContactEnter(SceneObject& other) {
  // `tiltAnim` decides for both input modes. OnContactExit deactivates its object, so the hint
  // does not show a second time unless something else activates that object again.
  if (!IsHero(other) || !tiltAnim->IsActiveAndEnabled()) return;
  const PlayerControl::MobileInputMode mode = GameManager::Player()->inputMode;
  if (mode == PlayerControl::MobileInputMode::Accelerometer) Show(*tiltAnim, kDirections);
  if (mode == PlayerControl::MobileInputMode::Drive) Show(*swipeAnim, swipeTriggersOnEntry);
}

void AnimatedHintTrigger::Show(Animator& hint, Triggers stale) const {
  Time::SetScale(timeScale);
  hint.Object().SetActive(true);
  // Clearing has to come first, since `stale` may contain `triggerName` itself: with "Left" as the
  // name, clearing `kDirections` afterwards would take back the trigger just set.
  ResetTriggers(hint, stale);
  hint.SetTrigger(triggerName);
}

void AnimatedHintTrigger::OnContactExit(SceneObject& other) {
  if (!IsHero(other) || !tiltAnim->IsActiveAndEnabled()) return;
  // Time returns to full speed whatever the input mode is now, so a change of mode inside the
  // volume cannot leave it slowed.
  Time::SetScale(1);
  ResetTriggers(*tiltAnim, kDirections);
  ResetTriggers(*swipeAnim, swipeTriggersOnExit);
  hideOnExit->SetActive(false);
  tiltAnim->Object().SetActive(false);
  swipeAnim->Object().SetActive(false);
}

// The swipe animator has all three directions cleared on entry, but only Left and Right on exit.
TutorialTrigger::TutorialTrigger() : AnimatedHintTrigger(kSidewaysTimeScale, kDirections, kSideways) {}

void TutorialTrigger::Describe(Type<TutorialTrigger>& type) {
  type.Base<AnimatedHintTrigger>().Field("anim", &TutorialTrigger::tiltAnim).Required();
}

void TutorialTrigger::OnEnabled() {
  if (!GStrings::ShowTutorial) Object().Destroy();
}

// A scale of 1 leaves time as it is. Entry clears only Jump, exit also the two sideways triggers.
TutorialTriggerUp::TutorialTriggerUp() : AnimatedHintTrigger(1, kJump, kJumpAndSideways) {}

void TutorialTriggerUp::Describe(Type<TutorialTriggerUp>& type) {
  type.Base<AnimatedHintTrigger>().Field("tapAnim", &TutorialTriggerUp::tiltAnim).Required();
}

void TutorialCanvasControl::Describe(Type<TutorialCanvasControl>& type) {
  type.Field("canvasObj", &TutorialCanvasControl::canvasObj).Required();
}

void TutorialCanvasControl::OnDestroyed() {
  // OnEnabled has detached the canvas from its parent, so it would outlive the road block if it
  // were not destroyed here. It may already be gone by then.
  if (canvasObj) canvasObj->Destroy();
}

}  // namespace dravik
