#pragma once

#include "core/prelude.h"
#include "engine/tween/tweens.h"
#include "meta/store/weapon_button.h"

namespace dravik {

/// What lies over a run: the distance, the buttons, the weapons, the popups and the tutorial's hints.
class HUD final : public Component {
 public:
  /// The charges fired in this run.
  static inline int usedBombCount = 0;
  static inline int usedTriangleCount = 0;
  static inline int usedHammerCount = 0;
  /// The first run's tutorial is pending or running.
  static inline bool showingTut = false;

  static void Describe(Type<HUD>& type);
  static void ResetUsedWeapons() { usedBombCount = usedTriangleCount = usedHammerCount = 0; }

  /// It stays invisible for the length of the countdown, then fades in.
  void Show();
  void Hide();
  /// The run tells the HUD of these moments, though it shows nothing for them.
  void ShowFast() {}
  void ShowIfNot() {}
  void HideVillainAheadPop() {}
  void SetWeaponVisibility(int /*weaponIndex*/, int /*minimumDistance*/) {}
  void ShowWeaponButtonTutorial(int /*weaponIndex*/) {}

  void ShowMissionPopup(const Asset<Picture>& sprite);
  void ShowVillainAheadPop();
  void OnNewRecord();
  void SetTapUI();
  void SetTiltUI();

  void HideWeaponButtons() { SetWeaponButtonsActive(false); }
  void ShowWeaponButtons() { SetWeaponButtonsActive(true); }
  void InitializeWeaponButtons();
  void FireWeapon(Ref<WeaponButtonIdentifier> id);

  void ShowLeftTutorial() { ShowSteeringHint(*leftButton, "LEFT_TAP", "LEFT_ACC"); }
  void ShowRightTutorial() { ShowSteeringHint(*rightButton, "RIGHT_TAP", "RIGHT_ACC"); }
  void ShowJumpTutorial();
  void TutorialTurnOff();

 private:
  void OnEnabled() override;

  Routine ShowDistance();
  void ShowDebugTexts();
  void SetDrivingButtonsActive(bool active);
  void SetWeaponButtonsActive(bool active);
  void ShowSteeringHint(SceneObject& button, std::string_view tapHint, std::string_view tiltHint);

  Ref<Label> currentDistanceText;
  Ref<SceneObject> pauseButton;
  Ref<SceneObject> leftButton;
  Ref<SceneObject> rightButton;
  Ref<SceneObject> jumpButton;
  Ref<Animator> villainDistancePop;
  Ref<Animator> tutorialAnimator;
  Ref<Animator> missionPop;
  Ref<Image> missionFriendImage;
  std::vector<WeaponButton> weaponButtons;
  Ref<OpacityGroup> canvasGroup;
  Ref<Label> textBaseSpeed;
  Ref<Label> textSpeedMultiplier;
  Ref<Label> textTotalSpeed;
  Ref<Label> textDifficulty;
  Ref<Label> textPlayerState;
  Ref<Label> textGameState;

  RoutineHandle distEnum;
  TweenHandle sequence;
  TweenHandle villainPopTimer;
};

}  // namespace dravik
