/*
 * Runs posted calls in order on one thread, with a single condition variable for both new work and
 * finished work.
 */
#include "device/publisher/listener_thread.h"

#include "engine/base/log.h"

namespace device {

ListenerThread::ListenerThread() : thread([this](const std::stop_token& stop) { Run(stop); }) {}

void ListenerThread::Post(std::function<void()> call) {
  const std::lock_guard guard(lock);
  calls.push_back(std::move(call));
  changed.notify_all();
}

void ListenerThread::WaitUntilIdle() {
  std::unique_lock guard(lock);
  changed.wait(guard, [this] { return calls.empty(); });
}

void ListenerThread::Run(const std::stop_token& stop) {
  std::unique_lock guard(lock);
  // After a stop request the wait still returns true while calls remain, so the queue is emptied
  // before the thread ends.
  while (changed.wait(guard, stop, [this] { return !calls.empty(); })) {
    const std::function<void()> call = std::move(calls.front());
    // Unlocked during the call, so that it can post further calls itself.
    guard.unlock();
    try {
      call();
    } catch (const std::exception& error) {
      engine::Log::Error("A listener of the publisher SDK failed: {}", error.what());
    }
    guard.lock();
    calls.pop_front();
    changed.notify_all();
  }
}

}  // namespace device
