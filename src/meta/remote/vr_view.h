#pragma once

#include "core/prelude.h"

// Helpers for a head-mounted view, which nothing in the game switches on.
namespace dravik {

/// Switches its toggle on when the gaze has rested on it for a while.
class VRToggleSelect final : public Component {
 public:
  static void Describe(Type<VRToggleSelect>& type);

  void StartClick();
  void CancelClick() { Stop(DoClick); }

 private:
  Routine ClickAfterWait();

  RoutineHandle DoClick;
  float wait = 1.5f;
};

/// A button is never clicked by the gaze.
class VRButtonClick final : public Component {
 public:
  static void Describe(Type<VRButtonClick>& type);

  void StartClick() {}
  void CancelClick() {}
};

/// Puts the camera rig in its place for play.
class VRMenuFix final : public Component {
 public:
  static void Describe(Type<VRMenuFix>& type);

 private:
  void OnEnabled() override;
  void EnterPlay();

  Ref<SceneObject> levelManager;
  Ref<SceneObject> gvrMain;
};

/// Hides the arrows that point to the menu once play starts.
class VRArrow final : public Component {
 public:
  static void Describe(Type<VRArrow>& type);

 private:
  void OnEnabled() override;
  void HideArrows() { arrows->SetActive(false); }

  Ref<SceneObject> arrows;
};

/// Shows the objects that only the head-mounted view does without.
class HideInVRMode final : public Component {
 public:
  static void Describe(Type<HideInVRMode>& type);

 private:
  void OnEnabled() override { Start(ShowNextFrame()); }
  Routine ShowNextFrame();

  std::vector<Ref<SceneObject>> toBeHidden;
};

}  // namespace dravik
