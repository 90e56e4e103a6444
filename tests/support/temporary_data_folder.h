/*
 * Gives a test its own directory on disk, points the engine's storage at it, and removes it at the
 * end.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "engine/storage/data_folder.h"
#include "engine/storage/prefs.h"

namespace engine {

inline std::string FileBytes(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  // A file that cannot be opened reads as an empty string, just like an empty file.
  return {std::istreambuf_iterator<char>(stream), {}};
}

/// Opens an empty data folder, with empty preferences, for as long as it lives.
class TemporaryDataFolder {
 public:
  TemporaryDataFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "data-folder-XXXXXX";
    // mkdtemp replaces the six X's in place, so it needs a writable string and returns that same
    // buffer.
    path = mkdtemp(pattern.data());
    DataFolder::Open(path);
    Prefs::Load();
  }
  // A copy would delete the directory while the first object still uses it.
  TemporaryDataFolder(const TemporaryDataFolder&) = delete;
  TemporaryDataFolder& operator=(const TemporaryDataFolder&) = delete;
  ~TemporaryDataFolder() {
    // Storage lets go of the folder before its files are removed.
    DataFolder::Close();
    Prefs::Load();
    std::filesystem::remove_all(path);
  }

  bool Has(std::string_view name) const { return std::filesystem::exists(path / name); }
  std::string Bytes(std::string_view name) const { return FileBytes(path / name); }
  void Put(std::string_view name, std::string_view bytes) const {
    std::ofstream(path / name, std::ios::binary) << bytes;
  }

  std::filesystem::path path;
};

}  // namespace engine
