#pragma once

#include <atomic>

namespace dravik {

/// Hands an earned video reward over from the SDK's thread to the main thread.
struct RewardData {
  static inline std::atomic<bool> willReward = false;
  /// Coins from the offerwall, paid out with the next reward.
  static inline std::atomic<int> fyberRewardAmount = 0;
};

}  // namespace dravik
