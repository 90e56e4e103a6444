/*
 * Passes game events on to the camera's Animator as triggers, and puts the camera back in its
 * starting pose for the menus.
 */
#include "hero/camera/cam_control.h"

#include "engine/animation/animator.h"
#include "engine/scene/type.h"
#include "hero/player_control.h"

namespace dravik {

void CamControl::Describe(Type<CamControl>& type) {
  type.Method("OnGameMenus", &CamControl::OnGameMenus)
      .Method("OnGameOut", &CamControl::OnGameOut)
      .Method("AnimateCam", &CamControl::AnimateCam)
      .Method("EnableAnimator", &CamControl::EnableAnimator)
      .Method("SetPlayerControl", &CamControl::SetPlayerControl)
      .Method("GameOverShake", &CamControl::GameOverShake);
}

void CamControl::CheckContent() const {
  // The other methods use `anim` without a test, so they rely on this component being there.
  if (!Get<Animator>()) throw BadContent("a CamControl is moved by an Animator of its own");
}

void CamControl::OnGameMenus() {
  anim->SetTrigger("Init");
  Object().SetPosition(initPosition);
  Object().SetRotation(initRotation);
}

void CamControl::OnGameOut() {
  // Comes before the trigger, since the animator may be disabled at this point.
  anim->SetEnabled(true);
  anim->SetTrigger("PlayerDeath");
}

void CamControl::AnimateCam() { anim->SetTrigger("COME"); }

Routine CamControl::EnableAnimator() {
  co_await Seconds(1);
  anim->SetEnabled(true);
}

void CamControl::OnCreated() { anim = Get<Animator>(); }

void CamControl::OnStarted() {
  instance = this;
  // OnGameMenus returns to this pose, so it has to be taken before that first runs.
  initPosition = Object().Position();
  initRotation = Object().Rotation();
}

}  // namespace dravik
