#pragma once

#include "core/prelude.h"

// A popup is an object whose state machine shows it on "COME", which is a flag or a trigger.
namespace dravik {

/// Activates the popup and plays it from the state "Init", with "COME" set.
void ShowPopup(Animator& popup);

/// Lets the popup go, and deactivates it when it has had the time to. Returns true only for the press that took it
/// down, so that whatever it pays or buys happens once.
bool DismissPopup(Animator& popup);

/// Ends in the first frame in which the animator is active and enabled.
Routine WaitUntilActive(Ref<Animator> animator);

}  // namespace dravik
