#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "device/java/java_library.h"

namespace device {

/// The analytics service. Events wait in a queue until an upload appends them, one a line, to analytics.jsonl in the
/// data folder. Both are capped: the oldest events make room.
class AnalyticsLog {
 public:
  static constexpr std::size_t kMostQueued = 1000;
  static constexpr std::size_t kMostFileBytes = 256 << 10;

  /// `fields` may be null.
  void Queue(std::string_view event, std::string_view table, const JavaRef& fields);
  void Upload();

 private:
  std::deque<std::string> lines;
};

}  // namespace device
