#pragma once

#include <string>
#include <string_view>

namespace dravik {

/// The bank's allowance of five videos in a window of twelve hours. `now` is the publisher SDK's date and time,
/// "yyyy-MM-dd HH:mm:ss". A missing or malformed time, now or saved, counts as no window begun.
class BankQuota {
 public:
  static constexpr int kVideosPerWindow = 5;

  /// A lone blank when the SDK cannot tell.
  static std::string Now();
  static int VideosLeft(std::string_view now);
  /// Begins a window with the full allowance, unless one is running.
  static void Begin(std::string_view now);
  /// Begins a new window only in place of one that has run out.
  static void Renew(std::string_view now);
  /// Returns the videos left after this one.
  static int CountVideo();
};

}  // namespace dravik
