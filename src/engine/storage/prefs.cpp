/*
 * Keeps the preferences in one sorted map and tracks whether it differs from the file. Typed reads
 * go through Find and writes through Store, which marks a change just when a value really differs.
 * Save writes the whole map, and EndFrame calls it if a save was requested during the frame. The
 * map and both flags are globals without a lock, so calls must not overlap between threads.
 */
#include "engine/storage/prefs.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/base/log.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/prefs_format.h"

namespace engine {
namespace {

constexpr std::string_view kFileName = "preferences.txt";

PrefValues values;
bool changed = false;
bool saveRequested = false;

template <typename T>
const T* Find(std::string_view key) {
  const auto entry = values.find(key);
  return entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
}

// T is the stored type and Given the type passed in, so a string_view is compared with the stored
// string before a new string is built.
template <typename T, typename Given>
void Store(std::string_view key, Given value) {
  if (const T* old = Find<T>(key); old != nullptr && *old == value) return;
  if (const auto entry = values.find(key); entry != values.end()) {
    // Replaces a value of another kind as well. The new T is complete before the old value goes,
    // so a view into the old string can be passed in.
    entry->second = T(value);
  } else {
    values.emplace(key, T(value));
  }
  changed = true;
}

}  // namespace

int Prefs::GetInt(std::string_view key, int fallback) {
  const int* value = Find<int>(key);
  return value != nullptr ? *value : fallback;
}

float Prefs::GetFloat(std::string_view key, float fallback) {
  const float* value = Find<float>(key);
  return value != nullptr ? *value : fallback;
}

std::string_view Prefs::GetString(std::string_view key, std::string_view fallback) {
  const std::string* value = Find<std::string>(key);
  return value != nullptr ? std::string_view(*value) : fallback;
}

// Bools are stored as ints, and a stored number other than 1 reads as false.
bool Prefs::GetBool(std::string_view key, bool fallback) { return GetInt(key, fallback ? 1 : 0) == 1; }

std::vector<std::string> Prefs::GetStringArray(std::string_view key) { return UnpackStrings(GetString(key)); }

void Prefs::SetInt(std::string_view key, int value) { Store<int>(key, value); }

void Prefs::SetFloat(std::string_view key, float value) { Store<float>(key, value); }

void Prefs::SetString(std::string_view key, std::string_view value) { Store<std::string>(key, value); }

void Prefs::SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }

bool Prefs::SetStringArray(std::string_view key, const std::vector<std::string>& entries) {
  // Packing comes first, so a refused array leaves the old value in place.
  const std::optional<std::string> packed = PackStrings(entries);
  if (!packed) {
    Log::Warning("The preference {} was not stored: one of its entries is too long", key);
    return false;
  }
  SetString(key, *packed);
  return true;
}

int Prefs::AddInt(std::string_view key, int amount) {
  using Limits = std::numeric_limits<int>;
  // The sum is made in 64 bits and clamped before it is narrowed: 2147483647 plus 1 stays
  // 2147483647. A key of another kind counts as 0 and becomes an int.
  const auto sum = static_cast<int>(std::clamp<int64_t>(int64_t{GetInt(key)} + amount, Limits::min(), Limits::max()));
  SetInt(key, sum);
  return sum;
}

bool Prefs::Has(std::string_view key) { return values.contains(key); }

void Prefs::Remove(std::string_view key) {
  const auto entry = values.find(key);
  if (entry == values.end()) return;
  values.erase(entry);
  changed = true;
}

std::optional<std::string> Prefs::Show(std::string_view key) {
  const auto entry = values.find(key);
  if (entry == values.end()) return std::nullopt;
  return PrefText(entry->second);
}

void Prefs::Load() {
  // Clearing first drops unsaved changes and any pending save. The map is assigned after
  // ParsePrefs has returned, so a damaged text leaves no half-read entries.
  values.clear();
  changed = false;
  saveRequested = false;
  DataFolder::Read(kFileName, [](std::string_view text) { values = ParsePrefs(text); });
}

void Prefs::Save() {
  saveRequested = false;
  // A failed write leaves the change marked, so a later Save tries again. EndFrame does not repeat
  // it by itself, as the request is already cleared.
  if (changed && DataFolder::Write(kFileName, FormatPrefs(values))) changed = false;
}

void Prefs::SaveAtEndOfFrame() { saveRequested = true; }

void Prefs::EndFrame() {
  if (saveRequested) Save();
}

}  // namespace engine
