/*
 * Adapts menus and play to a VR view: toggles are clicked after a wait, and several components
 * rearrange their objects when play starts or resumes. The listeners are bound to being enabled,
 * so a disabled component misses those events.
 */
#include "meta/remote/vr_view.h"

#include "core/game_manager.h"
#include "engine/scene/type.h"
#include "engine/ui/toggle.h"

namespace dravik {
namespace {

constexpr Vec3 kRigPlayPosition{0, 5, -5};

}  // namespace

void VRToggleSelect::Describe(Type<VRToggleSelect>& type) {
  type.Field("wait", &VRToggleSelect::wait)
      .Method("StartClick", &VRToggleSelect::StartClick)
      .Method("CancelClick", &VRToggleSelect::CancelClick);
}

void VRToggleSelect::StartClick() {
  // With time stopped, the wait in `ClickAfterWait` would not end, so the change is raised at
  // once.
  if (Time::Scale() == 0) return Get<Toggle>()->RaiseChanged(true);
  // Starting again drops the wait in progress, so the full time counts from the latest start and
  // only one click follows.
  Restart(DoClick, ClickAfterWait());
}

Routine VRToggleSelect::ClickAfterWait() {
  co_await Seconds(wait);
  Get<Toggle>()->RaiseChanged(true);
  Get<Toggle>()->SetOn(true);
}

void VRButtonClick::Describe(Type<VRButtonClick>& type) {
  type.Method("StartClick", &VRButtonClick::StartClick).Method("CancelClick", &VRButtonClick::CancelClick);
}

void VRMenuFix::Describe(Type<VRMenuFix>& type) {
  type.Field("levelManager", &VRMenuFix::levelManager).Field("gvrMain", &VRMenuFix::gvrMain);
}

void VRMenuFix::OnEnabled() {
  ListenWhileEnabled(GameManager::OnGamePlaying, &VRMenuFix::EnterPlay);
  ListenWhileEnabled(GameManager::OnGameResumed, &VRMenuFix::EnterPlay);
}

void VRMenuFix::EnterPlay() {
  levelManager->SetActive(true);
  // The position is fixed, so each start and each resume undoes whatever moved the rig in between.
  gvrMain->SetPosition(kRigPlayPosition);
}

void VRArrow::Describe(Type<VRArrow>& type) { type.Field("arrows", &VRArrow::arrows); }

void VRArrow::OnEnabled() {
  // Both events lead to the same handler, so the arrows are treated alike whether play begins or
  // goes on after a pause.
  ListenWhileEnabled(GameManager::OnGamePlaying, &VRArrow::HideArrows);
  ListenWhileEnabled(GameManager::OnGameResumed, &VRArrow::HideArrows);
}

void HideInVRMode::Describe(Type<HideInVRMode>& type) { type.Field("toBeHidden", &HideInVRMode::toBeHidden); }

Routine HideInVRMode::ShowNextFrame() {
  // The objects listed in `toBeHidden` are switched on here, one frame after the routine starts,
  // and so after whatever else happens in the current frame.
  co_await NextFrame();
  for (const Ref<SceneObject>& object : toBeHidden) object->SetActive(true);
}

}  // namespace dravik
