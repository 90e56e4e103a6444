#pragma once

#include <string>

#include "sound.h"

namespace bake {

/// Speaks `text` with the `voice`, `rate`, `pitch` and `range` of `speaker`.
Samples Speak(const std::string& text, const Node& speaker);

}  // namespace bake
