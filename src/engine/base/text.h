#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// These accept a text only when all of it is the value.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<bool> ParseBool(std::string_view text);

std::vector<std::string_view> Split(std::string_view text, char separator);

/// The message for a name that is not known: unknown <what> "<name>"; did you mean "<the nearest known>"?
std::string UnknownName(std::string_view what, std::string_view name, const std::vector<std::string>& known);

}  // namespace engine
