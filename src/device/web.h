#pragma once

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace device {

struct WebLimits {
  std::chrono::milliseconds time{10'000};
  std::size_t bytes = 4 << 20;
};

/// A download on a thread of its own; dropping it cancels it. An address that is not http or https, the empty one
/// included, fails at once without any request.
class WebRequest {
 public:
  explicit WebRequest(const std::string& address, WebLimits limits = {});

  bool IsDone() const { return done; }
  bool Succeeded() const { return done && succeeded; }
  /// Empty unless it has succeeded.
  std::string_view Body() const { return Succeeded() ? body : std::string_view(); }

 private:
  std::string body;
  bool succeeded = false;
  std::atomic<bool> done = false;
  std::jthread worker;
};

/// Shows an http or https address in the player's browser. Any other is only mentioned in the log.
void OpenLink(const std::string& address);

}  // namespace device
