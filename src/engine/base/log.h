#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// The log, on standard error. Any thread may write to it. An error is a fault of ours: it fails a playtest.
class Log {
 public:
  using Observer = std::function<void(LogLevel, std::string_view)>;

  template <class... Args>
  static void Info(fmt::format_string<Args...> format, const Args&... args) {
    Write(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, const Args&... args) {
    Write(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, const Args&... args) {
    Write(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
  }

  static void Write(LogLevel level, std::string_view line);
  /// Shows every further line to `observer` too, in place of the one before.
  static void Observe(Observer observer);
};

}  // namespace engine
