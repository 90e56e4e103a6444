#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace device {

/// The thread from which the publisher SDK calls its listeners, one after the other.
class ListenerThread {
 public:
  ListenerThread();

  /// From any thread, this one included.
  void Post(std::function<void()> call);
  /// Returns when every call has been made, also those that the calls themselves have posted.
  void WaitUntilIdle();

 private:
  void Run(const std::stop_token& stop);

  std::mutex lock;
  std::condition_variable_any changed;
  /// A call stays at the front while it is being made.
  std::deque<std::function<void()>> calls;
  std::jthread thread;
};

}  // namespace device
