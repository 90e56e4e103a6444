#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

using PrefValue = std::variant<int, float, std::string>;
using PrefValues = std::map<std::string, PrefValue, std::less<>>;

std::string PrefText(const PrefValue& value);

/// The preference file: a line of kind, key and value for each entry, between a first and a last line that show
/// whether the file is whole.
std::string FormatPrefs(const PrefValues& values);
/// Throws DamagedFile.
PrefValues ParsePrefs(std::string_view text);

/// A string array as one string: the Base64 of a type byte and one length byte per entry, "|", the entries joined.
/// Nothing when an entry is too long for its length byte.
std::optional<std::string> PackStrings(const std::vector<std::string>& entries);
/// Empty when the text is not such an array.
std::vector<std::string> UnpackStrings(std::string_view packed);

}  // namespace engine
