#pragma once

#include <string_view>

namespace dravik {

/// The model templates that the player must have ridden for the vehicles achievement.
inline constexpr std::string_view kCountedHovers[] = {
    "QZRedSkate01",    "QZRedCraft04",  "QZRedCraft01",  "QZPurpleSkate03",
    "QZPurpleCraft03", "QZBlueSkate02", "QZBlueCraft02",
};

}  // namespace dravik
