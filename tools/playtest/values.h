#pragma once

#include <string>

#include "engine/scene/value_type.h"

namespace playtest {

/// A described value as a script reads it. A reference reads as its object's name, and a list as its length.
std::string ShowValue(const engine::ValueType& type, const void* value);
/// A reference is written as a path or "none", and the rest as in the content.
void ParseValue(const engine::ValueType& type, void* value, const std::string& text);

}  // namespace playtest
