/*
 * Drives what the player sees during a run. Show prepares everything at zero opacity, waits out
 * the countdown, then sets up the weapon buttons and fades in, while a routine refreshes the
 * distance. GStrings::ShowTutorial decides how much is visible: while it is set, the driving,
 * pause and weapon buttons and the mission popup stay hidden, and the hints bring the driving
 * buttons in one by one. ShowJumpTutorial ends that state. Each delayed effect keeps its handle,
 * so that a repeated call replaces the earlier one.
 */
#include "meta/hud/hud.h"

#include "core/game_manager.h"
#include "core/gstrings.h"
#include "core/level/level_manager.h"
#include "core/tween/simple_tweener.h"
#include "engine/animation/animator.h"
#include "engine/runtime/app.h"
#include "engine/scene/type.h"
#include "engine/storage/prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/opacity_group.h"
#include "hero/player_control.h"
#include "hero/rescue/friend_faces.h"
#include "meta/missions/mission_control.h"
#include "meta/missions/mission_item.h"

namespace dravik {
namespace {

constexpr float kFadeInSeconds = 0.5f;
constexpr float kDistanceRefreshSeconds = 0.25f;
constexpr float kVillainPopSeconds = 4;
constexpr float kVillainPopLeavingSeconds = 2;
constexpr float kRecordKickScale = 1.5f;
constexpr float kRecordKickSeconds = 0.5f;

}  // namespace

void HUD::Describe(Type<HUD>& type) {
  type.Field("currentDistanceText", &HUD::currentDistanceText)
      .Field("pauseButton", &HUD::pauseButton)
      .Field("leftButton", &HUD::leftButton)
      .Field("rightButton", &HUD::rightButton)
      .Field("jumpButton", &HUD::jumpButton)
      .Field("villainDistancePop", &HUD::villainDistancePop)
      .Field("tutorialAnimator", &HUD::tutorialAnimator)
      .Field("missionPop", &HUD::missionPop)
      .Field("missionFriendImage", &HUD::missionFriendImage)
      .Field("weaponButtons", &HUD::weaponButtons)
      .Field("canvasGroup", &HUD::canvasGroup)
      .Field("textBaseSpeed", &HUD::textBaseSpeed)
      .Field("textSpeedMultiplier", &HUD::textSpeedMultiplier)
      .Field("textTotalSpeed", &HUD::textTotalSpeed)
      .Field("textDifficulty", &HUD::textDifficulty)
      .Field("textPlayerState", &HUD::textPlayerState)
      .Field("textGameState", &HUD::textGameState);
  type.State("usedBombCount", &HUD::usedBombCount)
      .State("usedTriangleCount", &HUD::usedTriangleCount)
      .State("usedHammerCount", &HUD::usedHammerCount)
      .State("showingTut", &HUD::showingTut);
  type.Method("Show", &HUD::Show)
      .Method("Hide", &HUD::Hide)
      .Method("ShowFast", &HUD::ShowFast)
      .Method("ShowIfNot", &HUD::ShowIfNot)
      .Method("HideVillainAheadPop", &HUD::HideVillainAheadPop)
      .Method("ShowWeaponButtonTutorial", &HUD::ShowWeaponButtonTutorial)
      .Method("ShowMissionPopup", &HUD::ShowMissionPopup)
      .Method("ShowVillainAheadPop", &HUD::ShowVillainAheadPop)
      .Method("OnNewRecord", &HUD::OnNewRecord)
      .Method("SetTapUI", &HUD::SetTapUI)
      .Method("SetTiltUI", &HUD::SetTiltUI)
      .Method("HideWeaponButtons", &HUD::HideWeaponButtons)
      .Method("ShowWeaponButtons", &HUD::ShowWeaponButtons)
      .Method("InitializeWeaponButtons", &HUD::InitializeWeaponButtons)
      .Method("FireWeapon", &HUD::FireWeapon)
      .Method("ShowLeftTutorial", &HUD::ShowLeftTutorial)
      .Method("ShowRightTutorial", &HUD::ShowRightTutorial)
      .Method("ShowJumpTutorial", &HUD::ShowJumpTutorial)
      .Method("TutorialTurnOff", &HUD::TutorialTurnOff);
}

void HUD::OnEnabled() {
  // textBaseSpeed stands for the whole group: when it is set, the other five labels must be set
  // too, as they are used without a check here and in ShowDebugTexts.
  if (!App::IsDebugBuild() && textBaseSpeed) {
    for (const Ref<Label>& label :
         {textBaseSpeed, textSpeedMultiplier, textTotalSpeed, textDifficulty, textPlayerState, textGameState}) {
      label->Object().Destroy();
    }
  }
  // Runs on each enabling, so the driving buttons follow the tutorial flag again and whatever
  // SetTiltUI hid comes back when no tutorial is pending.
  SetDrivingButtonsActive(!GStrings::ShowTutorial);
}

void HUD::Show() {
  missionPop->Object().SetActive(!GStrings::ShowTutorial);
  pauseButton->SetActive(!GStrings::ShowTutorial);
  if (const Ref<Faces> face = GameManager::instance->FriendFaces()) face->Object().SetActive(!GStrings::ShowTutorial);
  // The weapon buttons stay off until the countdown is over, when InitializeWeaponButtons turns on
  // those that have a weapon.
  HideWeaponButtons();
  // Opacity goes to zero before the object is activated, so the HUD cannot flash up at its old
  // opacity.
  canvasGroup->SetAlpha(0);
  Object().SetActive(true);

  // A countdown left from an earlier Show would otherwise start its own fade in the middle of the
  // new wait.
  sequence.Kill();
  sequence = Tweens::Wait(*this, GameManager::kCountdownSeconds).OnComplete([this] {
    if (!GStrings::ShowTutorial) InitializeWeaponButtons();
    // The fade takes over the handle of the wait, so one Kill in Hide or Show stops whichever of
    // the two is running.
    sequence = Tweens::Value(*this, 0.f, 1.f, kFadeInSeconds, [this](float alpha) { canvasGroup->SetAlpha(alpha); });
  });
  // Restart keeps a single distance loop, however often Show is called.
  Restart(distEnum, ShowDistance());
}

void HUD::Hide() {
  // The check covers a HUD whose opacity group is not set or is already gone.
  if (!canvasGroup) return;
  sequence.Kill();
  Object().SetActive(false);
}

// Runs without end on real time, four times a second. The distance is rounded up, so 12.1 reads
// 13, and SaturatingInt keeps a huge distance within the range of an int.
Routine HUD::ShowDistance() {
  for (;;) {
    currentDistanceText->SetNumber(SaturatingInt(std::ceil(GameManager::LevelManager()->TotalDistance())));
    if (App::IsDebugBuild() && textBaseSpeed) ShowDebugTexts();
    co_await RealSeconds(kDistanceRefreshSeconds);
  }
}

void HUD::ShowDebugTexts() {
  const PlayerControl& hero = *GameManager::Player();
  textBaseSpeed->SetText(fmt::format("Base speed {}", hero.BaseSpeed()));
  textSpeedMultiplier->SetText(fmt::format("Speed multiplier {}", hero.SpeedMultiplier()));
  textTotalSpeed->SetText(fmt::format("Total speed {}", hero.Speed()));
  textDifficulty->SetText(fmt::format("Difficulty {}", GameManager::DifficultyRating()));
  textPlayerState->SetText(fmt::format("PlayerState {}", EnumName(hero.playerState)));
  textGameState->SetText(fmt::format("GameState {}", EnumName(GameManager::GameState())));
}

void HUD::ShowMissionPopup(const Asset<Picture>& sprite) {
  // The popup has nothing to tell without an active mission, and it must not cover the tutorial.
  if (GStrings::ShowTutorial || !MissionControl::GetActiveMissionData()) return;
  missionFriendImage->SetPicture(sprite);
  missionPop->Object().SetActive(true);
  // The item may itself be inactive under the popup, hence the search among inactive children too.
  missionPop->Object().GetInChildren<MissionItem>(Include::Inactive)->ShowActiveMission();
  missionPop->Play("In");
}

void HUD::ShowVillainAheadPop() {
  villainDistancePop->Object().SetActive(true);
  villainDistancePop->Play(GStrings::Init);
  villainDistancePop->SetBool(GStrings::COME, true);

  // A second call starts the whole wait anew. With calls at 0 and 3 seconds, the popup begins to
  // leave at 7 and is switched off at 9. The handle also covers the leaving phase, so a call
  // during it prevents the pending switch-off from hiding the new popup.
  villainPopTimer.Kill();
  villainPopTimer = Tweens::Wait(*this, kVillainPopSeconds).OnComplete([this] {
    villainDistancePop->SetBool(GStrings::COME, false);
    villainPopTimer = Tweens::Wait(*this, kVillainPopLeavingSeconds).OnComplete([this] {
      villainDistancePop->Object().SetActive(false);
    });
  });
}

void HUD::OnNewRecord() {
  // The tween's callbacks hold the label itself and not the HUD, so they do not depend on this
  // component.
  const Ref<SceneObject> label = currentDistanceText->Object();
  SimpleTweener::AddTween<Vec3>([label] { return label->LocalScale(); },
                                [label](Vec3 scale) { label->SetLocalScale(scale); }, kOne * kRecordKickScale,
                                kRecordKickSeconds)
      ->Ease(SimpleTween::Easing::EaseKick);
}

void HUD::SetTapUI() {
  // While the first run's tutorial is on, the hints decide when each button appears, so a change
  // of the input mode must not reveal them early.
  if (!showingTut) SetDrivingButtonsActive(true);
}

// The jump button is left as it is, since tilting replaces steering alone.
void HUD::SetTiltUI() {
  leftButton->SetActive(false);
  rightButton->SetActive(false);
}

void HUD::SetDrivingButtonsActive(bool active) {
  for (const Ref<SceneObject>& button : {leftButton, rightButton, jumpButton}) button->SetActive(active);
}

// The hero's input mode picks the hint: with Drive the button is revealed and the tap hint plays,
// otherwise the tilt hint plays and the button stays hidden.
void HUD::ShowSteeringHint(SceneObject& button, std::string_view tapHint, std::string_view tiltHint) {
  const bool usesButtons = GameManager::Player()->inputMode == PlayerControl::MobileInputMode::Drive;
  if (usesButtons) button.SetActive(true);
  tutorialAnimator->SetBool(usesButtons ? tapHint : tiltHint, true);
}

void HUD::ShowJumpTutorial() {
  jumpButton->SetActive(true);
  tutorialAnimator->SetBool("JUMP", true);
  // Jumping is the last lesson. The preference ends the tutorial for later launches, while the two
  // flags end it for the code that is already running.
  Prefs::SetBool("ShowTutorial", false);
  GStrings::ShowTutorial = false;
  showingTut = false;
}

void HUD::TutorialTurnOff() {
  // Clears the tap and tilt variants alike, so it need not know which input mode was in use when a
  // hint was raised.
  for (const char* hint : {"LEFT_TAP", "LEFT_ACC", "RIGHT_TAP", "RIGHT_ACC", "JUMP"}) {
    tutorialAnimator->SetBool(hint, false);
  }
}

}  // namespace dravik
