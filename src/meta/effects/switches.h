#pragma once

#include "core/prelude.h"

namespace dravik {

/// Deactivates some objects and activates others at the start.
class OnOffObjects final : public Component {
 public:
  static void Describe(Type<OnOffObjects>& type);

 private:
  void OnStarted() override;

  std::vector<Ref<SceneObject>> toBeDisabled;
  std::vector<Ref<SceneObject>> toBeAbled;
};

/// Plays its object's entrance each time it is enabled.
class OnEnableStartAnimation final : public Component {
 private:
  void OnEnabled() override;
};

/// Switches a button back on each time it is enabled.
class EnableButtonOnEnable final : public Component {
 public:
  static void Describe(Type<EnableButtonOnEnable>& type);

 private:
  void OnEnabled() override;

  Ref<Button> button;
};

/// A panel that animates in and out, and gives the focus to its first control.
class ScreenItem final : public Component {
 public:
  static void Describe(Type<ScreenItem>& type);

  void Show();
  void Hide() { Object().SetActive(false); }
  void Hide(float after, bool instantHide);

 private:
  void OnEnabled() override;
  void HideAfter(float after) { Hide(after, false); }
  Routine Come();
  Routine Go(float after);
  Routine SelectFirst();

  Ref<Animator> anim;
  Ref<Control> firstSelectedButton;
};

}  // namespace dravik
