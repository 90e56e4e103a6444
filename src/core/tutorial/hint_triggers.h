#pragma once

#include <span>

#include "core/prelude.h"
#include "core/tutorial/tutorial_type.h"

namespace dravik {

/// Stops the world with a hint when the hero enters its volume.
class TriggerTutorial final : public Component {
 public:
  static void Describe(Type<TriggerTutorial>& type);

 private:
  void CheckContent() const override;
  void OnContactEnter(SceneObject& other) override;
  void OnContactExit(SceneObject& other) override;

  TutorialType tutorialType = TutorialType::NONE;
};

/// Plays an animation while the hero rides through its volume: one for tilt steering, another for the buttons.
class AnimatedHintTrigger : public Component {
 public:
  static void Describe(Type<AnimatedHintTrigger>& type);

 protected:
  using Triggers = std::span<const std::string_view>;

  /// The time scale while it shows, and the triggers of `swipeAnim` that are cleared before and after.
  AnimatedHintTrigger(float timeScale, Triggers swipeTriggersOnEntry, Triggers swipeTriggersOnExit)
      : timeScale(timeScale), swipeTriggersOnEntry(swipeTriggersOnEntry), swipeTriggersOnExit(swipeTriggersOnExit) {}

  Ref<Animator> tiltAnim;

 private:
  void CheckContent() const override;
  void OnDisabled() override { SetArmed(false); }
  void OnFrame() override;
  void OnContactEnter(SceneObject& other) override;
  void OnContactExit(SceneObject& other) override;
  void SetArmed(bool armed);
  void Show(Animator& hint, Triggers stale) const;

  Ref<Animator> swipeAnim;
  std::string triggerName;
  Ref<SceneObject> hideOnExit;
  float timeScale;
  Triggers swipeTriggersOnEntry, swipeTriggersOnExit;
};

/// For a sideways hint, at half speed. It removes itself once the tutorial is done.
class TutorialTrigger final : public AnimatedHintTrigger {
 public:
  static void Describe(Type<TutorialTrigger>& type);

  TutorialTrigger();

 private:
  void OnEnabled() override;
};

/// For a hint at full speed.
class TutorialTriggerUp final : public AnimatedHintTrigger {
 public:
  static void Describe(Type<TutorialTriggerUp>& type);

  TutorialTriggerUp();
};

/// Takes a canvas out of the road block that brought it, and destroys it along with itself.
class TutorialCanvasControl final : public Component {
 public:
  static void Describe(Type<TutorialCanvasControl>& type);

 private:
  void OnEnabled() override { canvasObj->SetParent(nullptr); }
  void OnDestroyed() override;

  Ref<SceneObject> canvasObj;
};

}  // namespace dravik
