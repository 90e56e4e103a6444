/*
 * Parses numbers and truth values strictly, splits text, and words the message for an unknown
 * name, with the nearest known one by edit distance.
 */
#include "engine/base/text.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numeric>

namespace engine {
namespace {

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  Number value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // The whole text must be a number: "12x" stops early, and "inf" and "nan" parse as floats but
  // are not finite.
  if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::size_t EditDistance(std::string_view a, std::string_view b) {
  // One row serves the whole table: row[j] is the distance from the letters of a read so far to
  // the first j of b, and diagonal keeps the previous row's value at j - 1, which has been
  // overwritten.
  std::vector<std::size_t> row(b.size() + 1);
  std::iota(row.begin(), row.end(), 0);
  for (const char letter : a) {
    std::size_t diagonal = row[0]++;
    for (std::size_t j = 1; j < row.size(); ++j) {
      const std::size_t replaced = diagonal + (letter == b[j - 1] ? 0 : 1);
      diagonal = row[j];
      row[j] = std::min({replaced, row[j] + 1, row[j - 1] + 1});
    }
  }
  return row.back();
}

}  // namespace

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }

std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }

std::optional<bool> ParseBool(std::string_view text) {
  if (text != "true" && text != "false") return std::nullopt;
  return text == "true";
}

// The pieces point into the caller's text. Split at commas, "a,,b" gives "a", "" and "b", and an
// empty text gives one empty piece.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (;;) {
    const std::size_t end = text.find(separator);
    pieces.push_back(text.substr(0, end));
    if (end == std::string_view::npos) return pieces;
    text.remove_prefix(end + 1);
  }
}

std::string UnknownName(std::string_view what, std::string_view name, const std::vector<std::string>& known) {
  // On a tie the first name wins; with no known names there is no hint.
  const auto nearest = std::min_element(known.begin(), known.end(), [name](const auto& a, const auto& b) {
    return EditDistance(name, a) < EditDistance(name, b);
  });
  const std::string hint = nearest == known.end() ? "" : fmt::format("; did you mean \"{}\"?", *nearest);
  return fmt::format("unknown {} \"{}\"{}", what, name, hint);
}

}  // namespace engine
