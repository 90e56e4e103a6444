#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string_view>

namespace engine {

/// Thrown by whoever parses a saved file, to say in a few words what is wrong with it.
class DamagedFile : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The folder that holds the saved state. It is locked while open, and its files are only ever replaced whole.
/// While no folder is open nothing is found and nothing is kept.
class DataFolder {
 public:
  /// `$XDG_DATA_HOME/<program>`, or its usual place under the home folder.
  static std::filesystem::path DefaultPath(std::string_view program);

  /// Creates the folder if need be and locks it. Throws std::runtime_error with a sentence for the player when it
  /// cannot be written or another process holds it.
  static void Open(const std::filesystem::path& folder);
  static void Close();
  static bool IsOpen();
  static const std::filesystem::path& Path();

  /// Hands the file's bytes to `parse` and returns true. Returns false when there is no such file, or when it cannot be
  /// read or `parse` throws DamagedFile: then it has been set aside as NAME.corrupt.
  static bool Read(std::string_view name, const std::function<void(std::string_view bytes)>& parse);

  /// Writes beside the file, flushes and renames. On failure it logs an error and the old file stays as it was;
  /// the bytes are then tried again before each later write.
  static bool Write(std::string_view name, std::string_view bytes);
};

}  // namespace engine
