#pragma once

namespace dravik {

/// The hint that the tutorial shows.
enum class TutorialType { NONE, LEEFT, RIGHT, JUMP, ShownWeaponButton0, ShownWeaponButton1, ShownWeaponButton2 };

}  // namespace dravik
