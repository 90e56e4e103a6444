/*
 * Writes each line to standard error and then to the observer, if one is set, under a mutex that
 * both methods share.
 */
#include "engine/base/log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {

std::mutex mutex;
Log::Observer currentObserver;

}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
  const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
  const std::scoped_lock lock(mutex);
  std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
  // The lock is still held, so the observer must not log or call Observe itself.
  if (currentObserver) currentObserver(level, line);
}

void Log::Observe(Observer observer) {
  const std::scoped_lock lock(mutex);
  currentObserver = std::move(observer);
}

}  // namespace engine
