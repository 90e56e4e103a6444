/*
 * Holds the shared steps for showing and dismissing animator-driven popups. The "COME" flag
 * doubles as the record of whether a popup is up.
 */
#include "meta/popups/popup.h"

#include "core/gstrings.h"
#include "engine/animation/animator.h"
#include "engine/tween/tweens.h"

namespace dravik {
namespace {

constexpr float kLeavingSeconds = 0.3f;

bool IsUp(const Animator& popup) { return popup.Object().IsActiveInScene() && popup.GetBool(GStrings::COME); }

}  // namespace

void ShowPopup(Animator& popup) {
  popup.Object().SetActive(true);
  popup.Play(GStrings::Init);
  popup.SetBool(GStrings::COME, true);
}

bool DismissPopup(Animator& popup) {
  // This must be read before the flag is cleared, or no press would ever count as the one that
  // closed the popup.
  const bool wasUp = IsUp(popup);
  popup.SetBool(GStrings::COME, false);
  Tweens::Wait(popup, kLeavingSeconds).OnComplete([&popup] {
    // A popup shown again during the wait has its flag back and stays.
    if (!IsUp(popup)) popup.Object().SetActive(false);
  });
  return wasUp;
}

Routine WaitUntilActive(Ref<Animator> animator) {
  while (!animator->IsActiveAndEnabled()) co_await NextFrame();
}

}  // namespace dravik
