#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The preference store: ints, floats and strings by key, kept in memory and saved as one file in the data folder.
/// A key of another kind reads as missing. Reading, and rewriting a number, allocate nothing.
class Prefs {
 public:
  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  /// The view holds until the key is next written; copy it to keep it.
  static std::string_view GetString(std::string_view key, std::string_view fallback = {});
  static bool GetBool(std::string_view key, bool fallback = false);
  /// Empty when the key is missing or holds no string array.
  static std::vector<std::string> GetStringArray(std::string_view key);

  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static void SetBool(std::string_view key, bool value);
  /// Stores nothing and returns false when an entry is longer than 255 bytes.
  static bool SetStringArray(std::string_view key, const std::vector<std::string>& entries);

  /// Adds to a counter that starts at 0 and stops at the ends of the int range. Returns the new count.
  static int AddInt(std::string_view key, int amount = 1);

  static bool Has(std::string_view key);
  static void Remove(std::string_view key);
  /// The value as text, whatever its kind.
  static std::optional<std::string> Show(std::string_view key);

  /// Replaces what is in memory with the data folder's file; with nothing when no folder is open.
  static void Load();
  /// Writes the file now, if anything has changed.
  static void Save();
  /// Has EndFrame save, so that everything a purchase changes reaches the disk together.
  static void SaveAtEndOfFrame();
  static void EndFrame();
};

}  // namespace engine
