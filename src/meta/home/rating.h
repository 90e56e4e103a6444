#pragma once

#include "engine/storage/prefs.h"

namespace dravik {

constexpr std::string_view kRatedKey = "Rated";
constexpr std::string_view kRateLaterKey = "RateLater";

/// The player has neither rated the game nor refused for good.
inline bool MayAskForRating() {
  return !engine::Prefs::GetBool(kRatedKey) && engine::Prefs::GetBool(kRateLaterKey, true);
}

}  // namespace dravik
