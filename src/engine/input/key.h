#pragma once

#include <cstddef>

namespace engine {

/// The keys the game knows. The window maps a keyboard's keys and a gamepad's buttons onto them.
enum class Key { Back, Left, Right, Up, Down, Submit, Space, One, Two, Three };

inline constexpr std::size_t kKeyCount = static_cast<std::size_t>(Key::Three) + 1;

}  // namespace engine
