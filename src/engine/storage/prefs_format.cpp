/*
 * Converts the preference map to and from its text file, and string arrays to and from a single
 * string. FormatPrefs and ParsePrefs mirror each other: tabs and line ends inside keys and values
 * are escaped, so the bare ones can separate fields and lines. ParsePrefs throws DamagedFile on
 * the first thing that does not fit, while UnpackStrings answers a malformed array with an empty
 * one. A packed array is stored as an ordinary string preference, so it passes through the
 * escaping too.
 */
#include "engine/storage/prefs_format.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <cstdint>

#include "engine/storage/data_folder.h"

namespace engine {
namespace {

constexpr std::string_view kFirstLine = "preferences 1\n";
constexpr std::string_view kLastLine = "end\n";
// In the order of PrefValue's alternatives, because FormatPrefs picks the name by the variant's
// index.
constexpr std::array<std::string_view, 3> kKindNames = {"int", "float", "string"};

constexpr std::string_view kSpecialCharacters = "\\\t\n";
// Matched by position with the special characters: a tab, second there, is written as a backslash
// and the second letter here, t.
constexpr std::string_view kEscapeLetters = "\\tn";

constexpr std::string_view kBase64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kStringArrayType = 3;
constexpr size_t kLongestEntry = 255;

std::string Escape(std::string_view text) {
  std::string escaped;
  for (const char character : text) {
    if (const size_t special = kSpecialCharacters.find(character); special != std::string_view::npos) {
      escaped += {'\\', kEscapeLetters[special]};
    } else {
      escaped += character;
    }
  }
  return escaped;
}

std::string Unescape(std::string_view escaped) {
  std::string text;
  for (size_t i = 0; i < escaped.size(); ++i) {
    if (escaped[i] != '\\') {
      text += escaped[i];
      continue;
    }
    // Steps on to the letter after the backslash. A backslash at the very end or before an
    // unlisted letter is refused.
    const size_t special = ++i < escaped.size() ? kEscapeLetters.find(escaped[i]) : std::string_view::npos;
    if (special == std::string_view::npos) throw DamagedFile("a stray backslash");
    text += kSpecialCharacters[special];
  }
  return text;
}

/// Removes the text up to the next separator, and the separator, and returns the former.
std::string_view TakeUntil(std::string_view& text, char separator) {
  const size_t end = text.find(separator);
  if (end == std::string_view::npos) throw DamagedFile("an incomplete line");
  const std::string_view taken = text.substr(0, end);
  text.remove_prefix(end + 1);
  return taken;
}

template <typename T>
T ParseNumber(std::string_view text) {
  T number{};
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, number);
  // The whole text has to be the number, so "12x", an empty text and a value out of range are all
  // refused.
  if (result.ec != std::errc() || result.ptr != end) throw DamagedFile("a malformed number");
  return number;
}

PrefValue ParseValue(std::string_view kind, std::string_view text) {
  if (kind == kKindNames[0]) return ParseNumber<int>(text);
  if (kind == kKindNames[1]) return ParseNumber<float>(text);
  if (kind == kKindNames[2]) return Unescape(text);
  throw DamagedFile("an unknown kind of value");
}

// Count is the number of bits read but not yet written. The bytes 3 and 5 give the digits 0 and
// 48, then 4 bits are left, which are filled up with zeros to 20: "AwU=".
std::string ToBase64(std::string_view bytes) {
  std::string text;
  uint32_t bits = 0;
  int count = 0;
  for (const char byte : bytes) {
    bits = bits << 8 | static_cast<uint8_t>(byte);
    for (count += 8; count >= 6; count -= 6) text += kBase64Digits[bits >> (count - 6) & 63];
  }
  if (count > 0) text += kBase64Digits[bits << (6 - count) & 63];
  while (text.size() % 4 != 0) text += '=';
  return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
  while (text.ends_with('=')) text.remove_suffix(1);
  std::string bytes;
  uint32_t bits = 0;
  int count = 0;
  for (const char character : text) {
    const size_t digit = kBase64Digits.find(character);
    // The padding is already gone, so a character outside the alphabet means that this is not
    // Base64.
    if (digit == std::string_view::npos) return std::nullopt;
    bits = bits << 6 | static_cast<uint32_t>(digit);
    // The cast keeps the lowest eight bits, which drops those already used. Fewer than eight bits
    // left at the end are padding and are ignored.
    for (count += 6; count >= 8; count -= 8) bytes += static_cast<char>(bits >> (count - 8));
  }
  return bytes;
}

}  // namespace

std::string PrefText(const PrefValue& value) {
  return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

std::string FormatPrefs(const PrefValues& values) {
  std::string text(kFirstLine);
  for (const auto& [key, value] : values) {
    // The map is sorted by key, so equal preferences give an identical file.
    text += fmt::format("{}\t{}\t{}\n", kKindNames[value.index()], Escape(key), Escape(PrefText(value)));
  }
  return text += kLastLine;
}

PrefValues ParsePrefs(std::string_view text) {
  if (!text.starts_with(kFirstLine)) throw DamagedFile("not a preference file");
  text.remove_prefix(kFirstLine.size());
  PrefValues values;
  // The rest must be exactly the last line. A file that was cut short runs out of separators
  // instead, and TakeUntil throws.
  while (text != kLastLine) {
    std::string_view line = TakeUntil(text, '\n');
    const std::string_view kind = TakeUntil(line, '\t');
    const std::string_view key = TakeUntil(line, '\t');
    // What is left of the line after two tabs is the value. If a key appears twice, the later line
    // wins.
    values[Unescape(key)] = ParseValue(kind, line);
  }
  return values;
}

// The entries "ab" and "c" give the header bytes 3, 2, 1 and so "AwIB|abc". No entries give
// "Aw==|", which unpacks to an empty array again.
std::optional<std::string> PackStrings(const std::vector<std::string>& entries) {
  std::string header(1, kStringArrayType);
  std::string joined;
  for (const std::string& entry : entries) {
    if (entry.size() > kLongestEntry) return std::nullopt;
    header += static_cast<char>(entry.size());
    joined += entry;
  }
  return ToBase64(header) + '|' + joined;
}

std::vector<std::string> UnpackStrings(std::string_view packed) {
  // Base64 contains no bar, so the first one ends the header, and entries may contain bars
  // themselves.
  const size_t bar = packed.find('|');
  if (bar == std::string_view::npos) return {};
  const std::optional<std::string> header = FromBase64(packed.substr(0, bar));
  if (!header || !header->starts_with(kStringArrayType)) return {};

  std::string_view joined = packed.substr(bar + 1);
  std::vector<std::string> entries;
  for (const char lengthByte : std::string_view(*header).substr(1)) {
    // Without the cast, lengths above 127 would turn negative where char is signed.
    const auto length = static_cast<uint8_t>(lengthByte);
    // A length beyond the remaining text discards the entries already read, so the caller gets the
    // whole array or nothing.
    if (length > joined.size()) return {};
    entries.emplace_back(joined.substr(0, length));
    joined.remove_prefix(length);
  }
  return entries;
}

}  // namespace engine
